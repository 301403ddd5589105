// SPDX-License-Identifier: GPL-3.0-or-later
#include "textcontrast.h"

#include "keypractice/window/captionlabel.h"
#include "keypractice/window/verdictlabel.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTextEdit>

#include <functional>
#include <optional>

namespace {

// Measures how readable each control's writing is in a screenshot of its window. writtenContrasts
// grabs the window once and then walks its enabled, visible children. Lists, tables, text edits
// and headers are measured from the colours they draw with. Every other control's writing is
// removed for a moment through takeWritingAway, the window is grabbed again, and the writing is
// put back. strongestChange then compares the two grabs inside the control's rectangle. Each
// removal is undone before the next control is handled, so every second grab differs from the
// first only where that one control writes.
QString nameOf(const QWidget* control)
{
    // Controls without an object name fall back to their class name, so two unnamed controls of
    // one class report under the same name.
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

// Takes the control's writing away and returns what puts it back; none for a control that writes
// nothing to measure this way.
std::optional<std::function<void()>> takeWritingAway(QWidget* control)
{
    // The two keypractice labels are tested before the plain QLabel case. They are cleared and
    // restored through their own setters with the colour they had, so putting them back does not
    // change their colour.
    if (auto* verdict = dynamic_cast<keypractice::VerdictLabel*>(control)) {
        const keypractice::VerdictLine line = verdict->verdict();
        const QColor colour = verdict->colour();
        // An empty or blank text has no pixels to compare, so the control is left out of the
        // results.
        if (verdict->text().trimmed().isEmpty())
            return std::nullopt;
        verdict->setVerdict(keypractice::VerdictLine {}, colour);
        return [verdict, line, colour] { verdict->setVerdict(line, colour); };
    }
    if (auto* caption = dynamic_cast<keypractice::CaptionLabel*>(control)) {
        const QString text = caption->text();
        const QColor colour = caption->colour();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        caption->setCaption(QString(), colour);
        return [caption, text, colour] { caption->setCaption(text, colour); };
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString text = label->text();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        label->setText(QString());
        return [label, text] { label->setText(text); };
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        button->setText(QString());
        return [button, text] { button->setText(text); };
    }
    if (auto* group = qobject_cast<QGroupBox*>(control)) {
        const QString title = group->title();
        if (title.trimmed().isEmpty())
            return std::nullopt;
        // Spaces as wide keep the frame where it was.
        group->setTitle(QString(title.size(), QChar(0x3000)));
        return [group, title] { group->setTitle(title); };
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const QString text = edit->text();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        const QString placeholder = edit->placeholderText();
        // The placeholder is cleared first, because an emptied edit would otherwise draw its
        // placeholder, and those pixels would be measured as writing.
        edit->setPlaceholderText(QString());
        edit->setText(QString());
        return [edit, text, placeholder] {
            edit->setText(text);
            edit->setPlaceholderText(placeholder);
        };
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->currentIndex();
        // An empty combo (index -1) has nothing to clear, and an editable one is left unmeasured.
        if (index < 0 || combo->isEditable())
            return std::nullopt;
        const QString text = combo->itemText(index);
        combo->setItemText(index, QString());
        return [combo, index, text] { combo->setItemText(index, text); };
    }
    // Every tab is blanked to the same number of wide spaces, so the tabs keep roughly their
    // widths. If all tabs are empty, a restorer is still returned, but no pixel changes and
    // strongestChange yields none.
    if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i) {
            texts << tabs->tabText(i);
            tabs->setTabText(i, QString(texts.last().size(), QChar(0x3000)));
        }
        return [tabs, texts] {
            for (int i = 0; i < texts.size(); ++i)
                tabs->setTabText(i, texts[i]);
        };
    }
    return std::nullopt;
}

// The strongest contrast between the pixels of `with` and `without` that differ inside `area`.
std::optional<double> strongestChange(const QImage& with, const QImage& without, const QRect& area)
{
    // Stays empty when no pixel differs, which keeps the control out of the results.
    std::optional<double> strongest;
    const QRect inside = area.intersected(with.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b)
                continue;
            // Each changed pixel is compared with what lay there without the writing. Anti-aliased
            // glyph edges give low ratios, but the maximum keeps the glyph cores: black on white
            // reaches 21 even if its edges only reach 3.
            const double ratio = ui::contrastRatio(QColor(a), QColor(b));
            if (!strongest || ratio > *strongest)
                strongest = ratio;
        }
    }
    return strongest;
}

// The weakest contrast of the cells of a list or table, by the colours they are drawn in.
std::optional<double> weakestCell(const QAbstractItemView& view)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return std::nullopt;
    const QPalette& palette = view.palette();
    std::optional<double> weakest;
    // Rows are capped at 40 to bound the work; columns are not capped.
    const int rows = std::min(model->rowCount(view.rootIndex()), 40);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            if (index.data().toString().trimmed().isEmpty())
                continue;
            const QVariant foreground = index.data(Qt::ForegroundRole);
            const QVariant background = index.data(Qt::BackgroundRole);
            const QColor text = foreground.isValid() ? foreground.value<QBrush>().color()
                                                     : palette.color(QPalette::Text);
            // A cell with no background of its own may fall on either row colour, so both are
            // checked. Without alternating rows, Base is simply checked twice.
            QList<QColor> grounds;
            if (background.isValid())
                grounds << background.value<QBrush>().color();
            else
                grounds << palette.color(QPalette::Base)
                        << (view.alternatingRowColors() ? palette.color(QPalette::AlternateBase)
                                                        : palette.color(QPalette::Base));
            for (const QColor& ground : grounds) {
                const double ratio = ui::contrastRatio(text, ground);
                if (!weakest || ratio < *weakest)
                    weakest = ratio;
            }
        }
    }
    return weakest;
}

bool shown(const QWidget* control, const QWidget* window)
{
    // Disabled controls are excluded, and so are controls whose visible region is empty because
    // they are clipped away or covered.
    return control->isVisibleTo(window) && control->isEnabled()
        && !control->visibleRegion().isEmpty();
}

} // namespace

QList<WrittenContrast> writtenContrasts(QWidget* window)
{
    QList<WrittenContrast> found;
    // This reference grab is taken before any writing is removed.
    const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Logical control geometry is scaled by the device pixel ratio. At ratio 2, a control at 10,20
    // of size 50x15 becomes the image area 20,40 sized 100x30.
    const qreal ratio = whole.devicePixelRatio();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Children living in a window of their own are skipped, because they are not in this
        // screenshot.
        if (!shown(control, window) || control->window() != window)
            continue;
        // Views, text edits and headers are measured from colours, not pixels, and skip the
        // removal step.
        if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            if (const auto weakest = weakestCell(*view))
                found.append({ nameOf(control), *weakest });
            continue;
        }
        if (auto* edit = qobject_cast<QTextEdit*>(control)) {
            const QPalette& palette = edit->palette();
            found.append({ nameOf(control),
                ui::contrastRatio(palette.color(QPalette::Text), palette.color(QPalette::Base)) });
            continue;
        }
        if (auto* header = qobject_cast<QHeaderView*>(control)) {
            const QPalette& palette = header->palette();
            found.append({ nameOf(control),
                ui::contrastRatio(
                    palette.color(QPalette::ButtonText), palette.color(QPalette::Button)) });
            continue;
        }
        auto putBack = takeWritingAway(control);
        if (!putBack)
            continue;
        const QImage without = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        (*putBack)();
        const QRect area(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
        if (const auto strongest = strongestChange(whole, without, area))
            found.append({ nameOf(control), *strongest });
    }
    return found;
}
