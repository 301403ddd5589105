// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <optional>

namespace ui {

// A list of the names of the files in one folder (no folders, no hidden files), in the order a
// reader expects: first the names of the folder's hidden list ".order" (one name a line, UTF-8:
// the shipped texts in their collection's order), then the rest by name, numbers inside names by
// their value and without regard to case. A name too long for the list is cut with "…" and shown
// whole as its tooltip; there is no horizontal scroll bar.
class FileListBox final : public QListWidget {
    Q_OBJECT
public:
    // A folder's ".order" is a small list of names: anything larger is not one.
    static constexpr qint64 MaxOrderBytes = 64 * 1024;

    explicit FileListBox(QWidget* parent = nullptr);

    // Lists `path`. On failure returns the system's description and keeps folder and list.
    [[nodiscard]] std::optional<QString> setFolder(const QString& path);
    // Lists the folder again. On failure returns the system's description and keeps the list.
    [[nodiscard]] std::optional<QString> refresh();

    [[nodiscard]] QString folder() const { return m_folder; }
    // Why the folder's ".order" could not be read at the last listing (a pipe, a device, too
    // large), naming it; empty when it was read or there is none. The names are then listed by
    // name alone.
    [[nodiscard]] const QString& orderProblem() const { return m_orderProblem; }
    // The selected file's name, empty when none is selected.
    [[nodiscard]] QString selectedFileName() const;

    // The order of the names, as described above; `listed` is the folder's ".order".
    [[nodiscard]] static QStringList readerOrder(QStringList names, const QStringList& listed);

signals:
    // A click on a file name, or Return or Enter on the one chosen with the arrow keys.
    void fileClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] std::optional<QString> list(const QString& path);
    void showLongNamesWhole();
    QString m_folder;
    QString m_orderProblem;
};

// The learner's message for an `orderProblem`.
[[nodiscard]] QString orderProblemText(const QString& problem);

} // namespace ui
