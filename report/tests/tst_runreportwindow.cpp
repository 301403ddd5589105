// SPDX-License-Identifier: GPL-3.0-or-later
// The report window shows the display it is given, offers the practise button only where asked
// and where there are letters to practise, and closes with Esc.
#include "report/window/runreportwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace report;

namespace {

// A fixed display whose left hand has the letter q, so the practise button has letters unless a
// test clears them.
ReportDisplay display()
{
    ReportDisplay report;
    report.title = QStringLiteral("本次练习完成: 50 个");
    report.figures
        = { { QStringLiteral("速度"), QStringLiteral("42.5 个/分"), QStringLiteral("38.25 个/分") },
              { QStringLiteral("正确率"), QStringLiteral("90.91%"), QStringLiteral("95%") } };
    report.recentNote = QStringLiteral("对比: 此前最近 10 次双手练习的平均");
    report.weakest = QStringLiteral("薄弱字母: 左手 q 60%");
    report.confusions = QStringLiteral("常见打错: 左手 q 打成 w (2 次)");
    report.practiseLeft = QStringLiteral("q");
    return report;
}

// A missing label returns "(none)" instead of null. The compare then fails with a readable value
// rather than crashing.
QString text(const QWidget& window, const QString& name)
{
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("(none)");
}

} // namespace

class TestRunReportWindow : public QObject {
    Q_OBJECT
private slots:
    void showsTheReport()
    {
        RunReportWindow window;
        window.showReport(display(), true);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QStringLiteral("练习报告"));
        QCOMPARE(text(window, QStringLiteral("reportTitleLabel")), display().title);
        // Figure labels are named by row and column: column 0 is the name, 1 this run's value and
        // 2 the recent mean.
        QCOMPARE(text(window, QStringLiteral("figure0_0")), QStringLiteral("速度"));
        QCOMPARE(text(window, QStringLiteral("figure0_1")), QStringLiteral("42.5 个/分"));
        QCOMPARE(text(window, QStringLiteral("figure1_2")), QStringLiteral("95%"));
        QCOMPARE(text(window, QStringLiteral("recentNoteLabel")), display().recentNote);
        QCOMPARE(text(window, QStringLiteral("weakestLabel")), display().weakest);
        QCOMPARE(text(window, QStringLiteral("confusionsLabel")), display().confusions);

        // The next report takes the same window.
        ReportDisplay next = display();
        next.figures[0].thisRun = QStringLiteral("50 个/分");
        window.showReport(next, true);
        QCOMPARE(text(window, QStringLiteral("figure0_1")), QStringLiteral("50 个/分"));
        // Showing a second report in the same window must replace its figure labels, not add more,
        // so only one label with this name exists.
        QCOMPARE(window.findChildren<QLabel*>(QStringLiteral("figure0_1")).size(), 1);
    }

    void thePractiseButton_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("shown");
        QTest::newRow("offered, with letters") << true << "q" << true;
        QTest::newRow("not offered (the article window)") << false << "q" << false;
        // The right hand is empty in display(), so clearing the left letters leaves nothing to
        // practise.
        QTest::newRow("no letters to practise") << true << "" << false;
    }
    void thePractiseButton()
    {
        QFETCH(bool, offered);
        QFETCH(QString, letters);
        QFETCH(bool, shown);
        RunReportWindow window;
        ReportDisplay report = display();
        report.practiseLeft = letters;
        window.showReport(report, offered);
        auto* practise = window.findChild<QPushButton*>(QStringLiteral("practiseButton"));
        // The window is shown by showReport, so the button's visibility here reflects only whether
        // it was offered and has letters.
        QCOMPARE(practise->isVisible(), shown);
        // A hidden button is not clicked, so the signal is checked only where it is shown.
        if (!shown)
            return;
        QSignalSpy asked(&window, &RunReportWindow::practiseRequested);
        practise->click();
        // One click asks for practice exactly once and hides the report window.
        QCOMPARE(asked.count(), 1);
        QVERIFY(!window.isVisible());
    }

    void escCloses()
    {
        RunReportWindow window;
        window.showReport(display(), true);
        // Waiting until the window is exposed makes sure the Esc key reaches a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestRunReportWindow)
#include "tst_runreportwindow.moc"
