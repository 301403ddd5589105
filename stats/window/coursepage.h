// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stats/logic/statsdisplay.h"

#include <QWidget>

class QLabel;

namespace stats {

class TextTable;
class TextTableModel;

// The course 双打入门 of the profile: how far it has come, the letters each hand knows, and the
// lessons tried with their best figures.
class CoursePage final : public QWidget {
public:
    explicit CoursePage(QWidget* parent = nullptr);

    void showCourse(const CourseDisplay& shown);

private:
    QLabel* m_summary = nullptr;
    QLabel* m_left = nullptr;
    QLabel* m_right = nullptr;
    TextTableModel* m_lessons = nullptr;
    TextTable* m_table = nullptr;
};

} // namespace stats
