// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace ui {

// The file dialog's files as the programs' locale shows them. Qt's file model writes the time a
// file was changed in the system locale's form, whatever the default locale (with no locale set,
// "13 Dec 2026 19:06"), and names a folder in words its Chinese translation lacks ("Folder"):
// this model gives both in Chinese, and passes everything else through.
class FileDialogModel final : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
};

// Has Qt's own file dialog `dialog` show its files through a FileDialogModel (a dialog of the
// desktop's own has its own language).
void showFilesInProgramLocale(QFileDialog& dialog);

} // namespace ui
