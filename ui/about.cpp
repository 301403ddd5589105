// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include "ui/fitscreen.h"
#include "ui/maker.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace ui {

namespace {

    AboutText& theText()
    {
        // Built on first use and shared by setAboutText and aboutText, so both read and write one
        // object.
        static AboutText text;
        return text;
    }

    QLabel* selectable(const QString& text, QWidget* parent)
    {
        auto* label = new QLabel(text, parent);
        // Plain text, so a path or summary is never read as markup. The label can be selected and
        // copied with the mouse or the keyboard.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        return label;
    }

    // A heading of the form's rows; the rows' labels name them for a screen reader.
    QLabel* heading(const QString& text, QWidget* parent)
    {
        auto* label = new QLabel(text, parent);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    }

} // namespace

// Replaces the whole text. An AboutWindow reads it only in its constructor, so a window already
// open keeps what it was built with.
void setAboutText(AboutText text) { theText() = std::move(text); }

const AboutText& aboutText() { return theText(); }

void addAboutKey(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // WindowShortcut makes F1 work wherever the focus is inside `window`.
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [window] {
        // One at a time over each window.
        auto* open = window->findChild<AboutWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!open) {
            open = new AboutWindow(window);
            open->setAttribute(Qt::WA_DeleteOnClose);
        }
        open->show();
        open->raise();
        open->activateWindow();
    });
}

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent)
{
    const AboutText& about = aboutText();
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("关于") + about.program);

    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("aboutScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content widget follows the scroll area's size, so wrapped labels reflow to its width;
    // scrolling is left for the height the content cannot fit.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);

    // The program name, two spaces, then the application's version string.
    auto* name = selectable(
        about.program + QStringLiteral("  ") + QCoreApplication::applicationVersion(), content);
    name->setObjectName(QStringLiteral("programLabel"));
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    name->setFont(big);
    layout->addWidget(name);
    // An empty summary adds no label at all.
    if (!about.summary.isEmpty())
        layout->addWidget(selectable(about.summary, content));

    auto* facts = new QFormLayout;
    // A row too long to fit beside its caption puts its value under the caption.
    facts->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The caption is the value's buddy and also its accessible name, so a screen reader announces
    // the value under its caption. The object name goes on the value label.
    const auto addRow = [&](const QString& what, const QString& value, const char* objectName) {
        QLabel* shown = selectable(value, content);
        shown->setObjectName(QLatin1String(objectName));
        QLabel* caption = heading(what, content);
        caption->setBuddy(shown);
        shown->setAccessibleName(what);
        facts->addRow(caption, shown);
    };
    addRow(QStringLiteral("许可证:"),
        QStringLiteral("GNU 通用公共许可证第 3 版或更新的版本 (GPL-3.0-or-later);"
                       "随附的数据各有其许可证,见 debian/copyright"),
        "licenceLabel");
    addRow(QStringLiteral("主页:"), QStringLiteral("https://") + MakerWebAddress, "homeLabel");
    // Places get numbered object names in list order: placeLabel0, placeLabel1, and so on. Paths
    // are shown with the platform's separators.
    int place = 0;
    for (const auto& [what, where] : about.places) {
        const QByteArray objectName = "placeLabel" + QByteArray::number(place++);
        addRow(what + u':', QDir::toNativeSeparators(where), objectName.constData());
    }
    layout->addLayout(facts);

    // The keys heading and form appear only when there is at least one key.
    if (!about.keys.isEmpty()) {
        layout->addWidget(heading(QStringLiteral("键盘:"), content));
        auto* keys = new QFormLayout;
        for (const auto& [key, what] : about.keys)
            keys->addRow(selectable(key, content), selectable(what, content));
        layout->addLayout(keys);
    }
    // The stretch keeps the rows at the top when the dialog is taller than its content.
    layout->addStretch();
    outer->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close
        = buttons->addButton(QStringLiteral("关闭(&C)"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);

    fitToScreen(this, QSize(560, 420));
}

} // namespace ui
