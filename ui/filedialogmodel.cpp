// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filedialogmodel.h"

#include "ui/translations.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>

namespace ui {

namespace {

    // The columns of Qt's file model.
    constexpr int TypeColumn = 2;
    // These are the column indices in QFileSystemModel: name 0, size 1, type 2, date modified 3.
    constexpr int ChangedColumn = 3;

} // namespace

// Only display text changes: the change time in the program locale's short form, and the type of a
// folder. Other roles and columns, and a source that is not a file system model, go to the base.
QVariant FileDialogModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    if (index.column() == ChangedColumn)
        return programLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    if (index.column() == TypeColumn && files->isDir(file))
        return QStringLiteral("文件夹");
    return QIdentityProxyModel::data(index, role);
}

void showFilesInProgramLocale(QFileDialog& dialog)
{
    // The dialog is the model's parent, so the model is freed with the dialog.
    dialog.setProxyModel(new FileDialogModel(&dialog));
}

} // namespace ui
