// SPDX-License-Identifier: GPL-3.0-or-later
// Real chords from the X server (through XTest) type a short shuangpin article to its end in the
// article window.
#include "record/testing/csvrows.h"
#include "record/testing/recordfolder.h"
#include "report/window/runreportwindow.h"
#include "ui/application.h"
#include "ui/filelistbox.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace article;
using ui::testing::XTestKeyboard;

// Shows the window with the keyboard, picks the first article of its list and starts a run.
ArticleRun& startFirstArticle(WindowFixture& f)
{
    f.window->show();
    f.window->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(f.window.get())); }();
    auto* list = f.control<ui::FileListBox>("mFile");
    list->setCurrentRow(0);
    emit list->fileClicked();
    QTest::mouseClick(f.control("lblStart"), Qt::LeftButton);
    return f.window->articleRun();
}

class TestFrmWordX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CHORDLET_REQUIRE_XTEST();
        QVERIFY(ui::enableDetectableAutoRepeat());
    }

    void typesAnArticleToItsEnd()
    {
        WindowFixture f;
        ArticleRun& run = startFirstArticle(f);
        const QString source = QStringLiteral("中文是一种文字。\r\n\r\n学习中文。");
        QCOMPARE(f.box("rtbOri")->text(), source);
        QVERIFY(run.runActive());

        int pieces = 0;
        while (run.runActive()) {
            QVERIFY(++pieces <= 11);
            const qsizetype pieceEnd = run.pieceEnd();
            const QString code = run.hint().split(u'|', Qt::SkipEmptyParts).first();
            const QList<int> keys = chordKeys(code);
            f.ticks.advance(400);
            for (int key : keys)
                XTestKeyboard::press(xKeycode(key));
            for (int key : keys)
                XTestKeyboard::release(xKeycode(key));
            QTRY_VERIFY(!run.runActive() || run.pieceEnd() > pieceEnd);
            QTRY_COMPARE(run.chord().heldCount(), 0);
        }
        QCOMPARE(pieces, 11);
        QCOMPARE(f.box("rtbInp")->text(), source);
        QCOMPARE(f.sourceColours(), QString(source.size() - 4, u'b')); // less the two line ends
        QCOMPARE(f.control<QLabel>("lblStart")->text(), QStringLiteral("开始"));
        QCOMPARE(f.control<QLabel>("lblSpeed")->text(), QStringLiteral("165")); // 11 in 4 s
    }

    // Real chords reach the practice record: the piece and its code, the input code, and the
    // spread of a chord whose second key came 60 ms after its first.
    void chordsReachTheRecord()
    {
        record::testing::RecordFolder folder;
        WindowFixture f(&folder.newSession());
        ArticleRun& run = startFirstArticle(f);
        const QString piece = run.pieceText();
        const QString hint = run.hint();
        const QList<int> keys = chordKeys(hint.split(u'|', Qt::SkipEmptyParts).first());
        QVERIFY(keys.size() >= 2);

        XTestKeyboard::press(xKeycode(keys[0]));
        for (qsizetype i = 1; i < keys.size(); ++i)
            XTestKeyboard::pressAfter(xKeycode(keys[i]), i == 1 ? 60 : 0);
        for (int key : keys)
            XTestKeyboard::release(xKeycode(key));
        QTRY_VERIFY(run.pieceText() != piece || !run.runActive());
        QTRY_COMPARE(run.chord().heldCount(), 0);
        QTest::mouseClick(f.control("lblStart"), Qt::LeftButton); // 停止

        folder.session->waitForWrites();
        const auto strokes = record::testing::exportedStrokes(
            folder.recordPath(), folder.root() + QStringLiteral("/csv"));
        QCOMPARE(strokes.size(), 1);
        QCOMPARE(strokes[0]["expected"], piece + u' ' + hint);
        QCOMPARE(strokes[0]["typed"], hint.split(u'|', Qt::SkipEmptyParts).first());
        QCOMPARE(strokes[0]["right"], QStringLiteral("1"));
        const int spread = strokes[0]["spread_ms"].toInt();
        QVERIFY2(spread >= 45 && spread <= 80, qPrintable(strokes[0]["spread_ms"]));
    }

    // Strokes the window drops are wrong in the record: F+E alone (u) on 是, whose code ui it
    // begins. Esc clears the input: no stroke. The run is stopped and its report comes up, its
    // accuracy a number.
    void strokesTheWindowDropsAreWrong()
    {
        record::testing::RecordFolder folder;
        WindowFixture f(&folder.newSession());
        ArticleRun& run = startFirstArticle(f);
        while (run.pieceText() != QStringLiteral("是")) {
            const QList<int> keys = chordKeys(run.hint().split(u'|', Qt::SkipEmptyParts).first());
            const qsizetype pieceEnd = run.pieceEnd();
            for (int key : keys)
                XTestKeyboard::press(xKeycode(key));
            for (int key : keys)
                XTestKeyboard::release(xKeycode(key));
            QTRY_VERIFY(run.pieceEnd() > pieceEnd);
            QTRY_COMPARE(run.chord().heldCount(), 0);
        }
        QVERIFY(run.hint().contains(QStringLiteral("|ui|")));
        for (const QList<int>& keys : { QList<int> { 'F', 'E' }, QList<int> { 27 } }) {
            // Each judged chord shows the speed anew, the clock having moved.
            f.ticks.advance(500);
            const QString speed = run.display().lblSpeed;
            for (int key : keys)
                XTestKeyboard::press(xKeycode(key));
            for (int key : keys)
                XTestKeyboard::release(xKeycode(key));
            QTRY_VERIFY(run.display().lblSpeed != speed);
            QTRY_COMPARE(run.chord().heldCount(), 0);
            QCOMPARE(run.inputCode(), QString());
        }
        QTest::mouseClick(f.control("lblStart"), Qt::LeftButton); // 停止

        const auto report = [&f] { return f.control<report::RunReportWindow>("runReportWindow"); };
        QTRY_VERIFY(report() && report()->isVisible());
        QVERIFY(report()
                    ->findChild<QLabel*>(QStringLiteral("reportTitleLabel"))
                    ->text()
                    .startsWith(QStringLiteral("本次练习中途停止: 2 / ")));
        QVERIFY(!report()->findChild<QWidget*>(QStringLiteral("practiseButton"))->isVisible());

        folder.session->waitForWrites();
        const QString csv = folder.root() + QStringLiteral("/csv");
        const auto strokes = record::testing::exportedStrokes(folder.recordPath(), csv);
        QCOMPARE(strokes.size(), 3);
        QCOMPARE(strokes[0]["right"], QStringLiteral("1"));
        QCOMPARE(strokes[1]["right"], QStringLiteral("1"));
        QCOMPARE(strokes[2]["keys"], QStringLiteral("F+E"));
        QCOMPARE(strokes[2]["typed"], QStringLiteral("u"));
        QCOMPARE(strokes[2]["right"], QStringLiteral("0"));
        const auto runs = record::testing::csvRows(csv + QStringLiteral("/runs.csv"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0]["accuracy"], QStringLiteral("66.67"));
        QCOMPARE(runs[0]["items"], QStringLiteral("2"));
        QCOMPARE(runs[0]["completed"], QStringLiteral("0"));
    }

    // A key held as another window comes to the front and let go there is not waited for: back
    // in the article window, the next chord types its piece.
    void aKeyLetGoInAnotherWindow()
    {
        WindowFixture f;
        ArticleRun& run = startFirstArticle(f);
        const QList<int> keys = chordKeys(run.hint().split(u'|', Qt::SkipEmptyParts).first());

        XTestKeyboard::press(xKeycode(keys[0]));
        QTRY_COMPARE(run.chord().heldCount(), 1);
        QWidget other;
        other.setGeometry(0, 0, 200, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_COMPARE(run.chord().heldCount(), 0);
        XTestKeyboard::release(xKeycode(keys[0]));

        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const qsizetype pieceEnd = run.pieceEnd();
        for (int key : keys)
            XTestKeyboard::press(xKeycode(key));
        for (int key : keys)
            XTestKeyboard::release(xKeycode(key));
        QTRY_VERIFY(run.pieceEnd() > pieceEnd);
        QTRY_COMPARE(run.chord().heldCount(), 0);
    }
};

QTEST_MAIN(TestFrmWordX11)
#include "tst_frmword_x11.moc"
