// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/coursepage.h"

#include "stats/logic/coursetexts.h"
#include "stats/logic/tablemodels.h"
#include "stats/window/texttable.h"

#include <QLabel>
#include <QVBoxLayout>

namespace stats {

namespace {

    // The lesson title column takes the width the other columns leave.
    constexpr int TitleColumn = 1;

    // Plain text, so that the summaries and letter lists are never read as rich text.
    QLabel* line(const QString& name, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    }

} // namespace

CoursePage::CoursePage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    m_summary = line(QStringLiteral("courseSummaryLabel"), this);
    m_left = line(QStringLiteral("courseLeftLettersLabel"), this);
    m_right = line(QStringLiteral("courseRightLettersLabel"), this);
    m_lessons = new TextTableModel(courseLessonHeadings(), { 0, 3, 4, 5 });
    m_table = new TextTable(QStringLiteral("courseLessonsTable"), m_lessons, this);
    m_table->stretchColumn(TitleColumn);
    // From top to bottom: the summary, the left hand's letters, the right hand's letters, then the
    // lessons table.
    for (QWidget* widget : { static_cast<QWidget*>(m_summary), static_cast<QWidget*>(m_left),
             static_cast<QWidget*>(m_right), static_cast<QWidget*>(m_table) })
        layout->addWidget(widget);
    // Only the table grows with extra height; the three labels keep their text height.
    layout->setStretchFactor(m_table, 1);
}

void CoursePage::showCourse(const CourseDisplay& shown)
{
    m_summary->setText(shown.summary);
    m_left->setText(shown.leftLetters);
    m_right->setText(shown.rightLetters);
    m_lessons->setRows(shown.lessons);
    // The columns are fitted after setRows so they follow the new lessons.
    m_table->fitColumns();
    // With no lessons tried, the table is hidden while the three labels still show.
    m_table->setVisible(!shown.lessons.isEmpty());
}

} // namespace stats
