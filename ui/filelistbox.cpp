// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filelistbox.h"

#include "platform/systemerror.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cerrno>

namespace ui {

namespace {

    // The folder's own order of its texts (none when it has none), or why the one there could
    // not be read.
    platform::Result<QStringList> listedOrder(const QDir& dir)
    {
        // A missing file gives an empty order. A dangling link counts as present, so it is read
        // and its failure is reported.
        const QString path = dir.filePath(QStringLiteral(".order"));
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return QStringList();
        // Reading is capped at MaxOrderBytes; a file the reader refuses becomes a Failure that
        // carries the reader's message.
        const platform::FileBytes file = platform::readWholeFile(path, FileListBox::MaxOrderBytes);
        if (!file.ok())
            return platform::Failure { file.message() };
        // Empty parts are skipped, so blank lines and a final newline add no names.
        return QString::fromUtf8(file.value()).split(u'\n', Qt::SkipEmptyParts);
    }

    // Names cut to the row's width, by the style's own eliding.
    class ElidingDelegate final : public QStyledItemDelegate {
    public:
        using QStyledItemDelegate::QStyledItemDelegate;
        // The item's rectangle is clipped to the viewport's right edge, so a name wider than the
        // visible row is elided by the style rather than painted past it.
        void paint(QPainter* painter, const QStyleOptionViewItem& option,
            const QModelIndex& index) const override
        {
            QStyleOptionViewItem narrowed = option;
            if (const auto* view = qobject_cast<const QAbstractItemView*>(parent()))
                narrowed.rect.setRight(
                    std::min(option.rect.right(), view->viewport()->width() - 1));
            QStyledItemDelegate::paint(painter, narrowed, index);
        }
    };

} // namespace

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without horizontal scrolling the rows stay as wide as the viewport, so long names are elided
    // in the middle and shown whole as tooltips.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new ElidingDelegate(this));
    connect(this, &QListWidget::itemClicked, this, &FileListBox::fileClicked);
}

namespace {

    // Names compared run by run: a run of digits by its value, other text without regard to case.
    int compareNames(QStringView a, QStringView b)
    {
        // Returns the longest run starting at `from` whose characters are all digits or all
        // non-digits.
        auto run = [](QStringView text, qsizetype from) {
            const bool digits = text[from].isDigit();
            qsizetype to = from;
            while (to < text.size() && text[to].isDigit() == digits)
                ++to;
            return text.mid(from, to - from);
        };
        qsizetype i = 0, j = 0;
        while (i < a.size() && j < b.size()) {
            const QStringView runA = run(a, i), runB = run(b, j);
            int order = 0;
            if (runA[0].isDigit() && runB[0].isDigit()) {
                auto value = [](QStringView digits) {
                    qsizetype first = 0;
                    // Leading zeros are skipped but one digit is kept, so "007" compares as "7"
                    // and "000" as "0".
                    while (first + 1 < digits.size() && digits[first] == u'0')
                        ++first;
                    return digits.mid(first);
                };
                const QStringView valueA = value(runA), valueB = value(runB);
                // Once zeros are stripped, the longer digit string is the larger number ("12" over
                // "9"). Equal lengths compare digit by digit, so numbers of any length cannot
                // overflow.
                order = valueA.size() != valueB.size() ? int(valueA.size() - valueB.size())
                                                       : valueA.compare(valueB);
            } else {
                order = runA.compare(runB, Qt::CaseInsensitive);
            }
            if (order != 0)
                return order;
            i += runA.size();
            j += runB.size();
        }
        // When every run compares equal, the name with less left over sorts first: for "a" and
        // "a1", "a" runs out first and gives -1.
        return int((a.size() - i) - (b.size() - j));
    }

    // Names compared by what stands before the last dot first, so that a name without a number
    // comes before its numbered kin: "a.txt", "a1.txt", "a2.txt", "a10.txt".
    int compareFileNames(QStringView a, QStringView b)
    {
        auto stem = [](QStringView name) {
            // Only a dot after the first character starts an extension, so ".order" is its own
            // stem.
            const qsizetype dot = name.lastIndexOf(u'.');
            return dot > 0 ? name.first(dot) : name;
        };
        const QStringView stemA = stem(a), stemB = stem(b);
        if (const int order = compareNames(stemA, stemB))
            return order;
        // The stems tie, so the rest of each name, dot included, decides.
        return compareNames(a.sliced(stemA.size()), b.sliced(stemB.size()));
    }

} // namespace

// Names in `listed` take their position there; all other names share the place after them. Ties
// are broken by compareFileNames, then by plain string order, as with "A.txt" and "a.txt". For
// example, listed ["b.txt","a.txt"] with names ["c.txt","a.txt","b.txt"] gives b.txt, a.txt,
// c.txt.
QStringList FileListBox::readerOrder(QStringList names, const QStringList& listed)
{
    auto place = [&listed](const QString& name) {
        const qsizetype at = listed.indexOf(name);
        return at < 0 ? listed.size() : at;
    };
    std::stable_sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const qsizetype placeA = place(a), placeB = place(b);
        if (placeA != placeB)
            return placeA < placeB;
        const int byName = compareFileNames(a, b);
        return byName != 0 ? byName < 0 : a < b;
    });
    return names;
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    // Without a current item, Return and Enter go to the base class like any other key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        setCurrentItem(currentItem()); // chosen, as a click chooses it
        event->accept();
        emit fileClicked();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FileListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    showLongNamesWhole();
}

void FileListBox::showLongNamesWhole()
{
    // The room is the viewport's width less the focus frame margin on both sides. Only a name
    // wider than that gets a tooltip; the others get an empty one, which clears any tooltip left
    // from a narrower view.
    const int room = viewport()->width() - 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* entry = item(row);
        const bool cut = fontMetrics().horizontalAdvance(entry->text()) > room;
        entry->setToolTip(cut ? entry->text() : QString());
    }
}

// Every check comes before clear(), so a failure leaves the current list as it was.
std::optional<QString> FileListBox::list(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return platform::systemErrorText(ENOENT, path);
    if (!info.isDir())
        return platform::systemErrorText(ENOTDIR, path);
    QDir dir(path);
    if (!info.isReadable() || !info.isExecutable())
        return platform::systemErrorText(EACCES, path);
    // Only files are listed; hidden ones are left out because QDir::Hidden is not set. readerOrder
    // decides the order.
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    const platform::Result<QStringList> listed = listedOrder(dir);
    // An unreadable ".order" is recorded, not fatal: the names fall back to name order with an
    // empty listed order.
    m_orderProblem = listed.message();
    clear();
    addItems(readerOrder(names, listed.valueOr({})));
    showLongNamesWhole();
    return std::nullopt;
}

// m_folder changes only after a successful listing, so refresh lists the last folder that could be
// listed.
std::optional<QString> FileListBox::setFolder(const QString& path)
{
    if (auto problem = list(path))
        return problem;
    m_folder = path;
    return std::nullopt;
}

std::optional<QString> FileListBox::refresh() { return list(m_folder); }

QString orderProblemText(const QString& problem)
{
    return QStringLiteral("文件夹的排列表无法读取,文件按名称排列.\n") + problem;
}

QString FileListBox::selectedFileName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

} // namespace ui
