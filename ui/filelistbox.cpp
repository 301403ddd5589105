#include "ui/filelistbox.h"

#include "platform/systemerror.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace ui {

FileListBox::FileListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &FileListBox::fileClicked);
}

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
    const QStringList names
        = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    clear();
    addItems(names);
    return std::nullopt;
}

std::optional<QString> FileListBox::setFolder(const QString& path)
{
    if (auto problem = list(path))
        return problem;
    m_folder = path;
    return std::nullopt;
}

std::optional<QString> FileListBox::refresh() { return list(m_folder); }

QString FileListBox::selectedFileName() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

} // namespace ui
