#pragma once

#include <QListWidget>
#include <optional>

namespace ui {

// A list of the names of the files in one folder (no folders, no hidden files), sorted by name
// without regard to case.
class FileListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Lists `path`. On failure returns the system's description and keeps folder and list.
    [[nodiscard]] std::optional<QString> setFolder(const QString& path);
    // Lists the folder again. On failure returns the system's description and keeps the list.
    [[nodiscard]] std::optional<QString> refresh();

    [[nodiscard]] QString folder() const { return m_folder; }
    // The selected file's name, empty when none is selected.
    [[nodiscard]] QString selectedFileName() const;

signals:
    // A click on a file name.
    void fileClicked();

private:
    [[nodiscard]] std::optional<QString> list(const QString& path);
    QString m_folder;
};

} // namespace ui
