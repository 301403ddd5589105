// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include "ui/filedialogmodel.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace ui {

// The filter is read as pairs of description and patterns, and a trailing unpaired part is
// dropped: "Text|*.txt;*.md" becomes "Text (*.txt *.md)". A filter with no pair at all, such as
// "*.txt", is passed on whole.
QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    if (filters.isEmpty() && !filter.isEmpty())
        filters << filter;
    return filters.join(QStringLiteral(";;"));
}

namespace {

    // None, and any value not listed, falls out of the switch and gives no icon.
    QMessageBox::Icon qtIcon(platform::MessageIcon icon)
    {
        switch (icon) {
        case platform::MessageIcon::Critical: return QMessageBox::Critical;
        case platform::MessageIcon::Question: return QMessageBox::Question;
        case platform::MessageIcon::Warning: return QMessageBox::Warning;
        case platform::MessageIcon::None: break;
        }
        return QMessageBox::NoIcon;
    }

    // The window a dialog opened over gets the keyboard back when the dialog closes, window
    // manager or not: practice goes on at once.
    class KeyboardReturns {
    public:
        // Records the window that is active before the dialog opens. QPointer turns null if that
        // window is destroyed meanwhile, so the destructor never touches a deleted widget.
        KeyboardReturns()
            : m_window(QApplication::activeWindow())
        {
        }
        ~KeyboardReturns()
        {
            if (m_window && m_window->isVisible())
                m_window->activateWindow();
        }
        [[nodiscard]] QWidget* window() const { return m_window; }

    private:
        QPointer<QWidget> m_window;
    };

} // namespace

// A Yes/No box takes its captions from the request, or uses the default captions with their
// mnemonics. Closing it any way other than Yes answers No. Any other button set is shown as a
// single OK and always answers Ok, however it is closed.
platform::MessageAnswer ModalDialogs::message(const platform::MessageRequest& request)
{
    const KeyboardReturns over;
    const bool yesNo = request.buttons == platform::MessageButtons::YesNo;
    QMessageBox box(qtIcon(request.icon), platform::messageTitle(request), request.text,
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, over.window());
    // Application modality blocks every window, not only the parent, which is null when no window
    // was active.
    box.setWindowModality(Qt::ApplicationModal);
    if (yesNo) {
        box.button(QMessageBox::Yes)
            ->setText(request.yesText.isEmpty() ? QStringLiteral("是(&Y)") : request.yesText);
        box.button(QMessageBox::No)
            ->setText(request.noText.isEmpty() ? QStringLiteral("否(&N)") : request.noText);
    } else {
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    }
    const int pressed = box.exec();
    if (!yesNo)
        return platform::MessageAnswer::Ok;
    return pressed == QMessageBox::Yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No;
}

// A cancelled dialog or an empty selection gives the default-constructed result; otherwise the
// result is the first selected file, with false as its flag.
platform::OpenFileResult ModalDialogs::openFile(const QString& filter, const QString& startFolder)
{
    const KeyboardReturns over;
    QFileDialog dialog(over.window(), QStringLiteral("打开"), startFolder, qtFileFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    showFilesInProgramLocale(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return { false, dialog.selectedFiles().constFirst() };
}

// An empty string means no folder was chosen, whether the dialog was cancelled or nothing was
// selected.
QString ModalDialogs::chooseFolder(const QString& title, const QString& startFolder)
{
    const KeyboardReturns over;
    QFileDialog dialog(over.window(), title, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    showFilesInProgramLocale(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace ui
