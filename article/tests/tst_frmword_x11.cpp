// Real chords from the X server (through XTest) type a short shuangpin article to its end in the
// article window.
#include "ui/application.h"
#include "ui/filelistbox.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace article;
using ui::testing::XTestKeyboard;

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
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

        auto* list = f.control<ui::FileListBox>("mFile");
        list->setCurrentRow(0);
        emit list->fileClicked();
        const QString source = QStringLiteral("中文是一种文字。\r\n\r\n学习中文。");
        QCOMPARE(f.box("rtbOri")->text(), source);
        QTest::mouseClick(f.control("lblStart"), Qt::LeftButton);
        ArticleRun& run = f.window->articleRun();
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
};

QTEST_MAIN(TestFrmWordX11)
#include "tst_frmword_x11.moc"
