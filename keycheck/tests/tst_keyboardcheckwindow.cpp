// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard check window on the offscreen platform, its keys sent as the platform sends them:
// the choice of check at the start, the combination asked for, the keys drawn ringed and down,
// skipping, stopping and going on, and the table of the combinations whose keys never all
// arrived, lost or skipped, at the end.
#include "record/reader.h"
#include "record/testing/recordfolder.h"
#include "ui/testing/keyevents.h"
#include "windowfixture.h"

#include <QStackedWidget>
#include <QTest>

using keycheck::KeyboardCheck;
using ui::testing::sendKeyPress;
using ui::testing::sendKeyRelease;

namespace {

struct Key {
    char name;
    int qtKey;
    quint32 x11Keycode;
};
constexpr Key Keys[] = { { 'D', Qt::Key_D, 40 }, { 'F', Qt::Key_F, 41 }, { 'J', Qt::Key_J, 44 },
    { 'K', Qt::Key_K, 45 }, { 'S', Qt::Key_S, 39 }, { ' ', Qt::Key_Space, 65 },
    { '\x1b', Qt::Key_Escape, 9 } };

const Key& keyNamed(QChar name)
{
    for (const Key& key : Keys) {
        if (name == QLatin1Char(key.name))
            return key;
    }
    qFatal("no key %c", char(name.unicode()));
}

// "+D" presses D, "-D" lets it go, "DF" presses both and lets both go, "space" strikes the space
// bar and "esc" the Esc key; "D*" is an auto-repeat of D.
void play(QWidget* window, const QString& script)
{
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("space") || step == QLatin1String("esc")) {
            const Key& key = keyNamed(step == QLatin1String("esc") ? u'\x1b' : u' ');
            sendKeyPress(window, key.qtKey, key.x11Keycode);
            sendKeyRelease(window, key.qtKey, key.x11Keycode);
        } else if (step.endsWith(u'*')) {
            const Key& key = keyNamed(step[0]);
            sendKeyPress(window, key.qtKey, key.x11Keycode, true);
        } else if (step.startsWith(u'+') || step.startsWith(u'-')) {
            const Key& key = keyNamed(step[1]);
            if (step.startsWith(u'+'))
                sendKeyPress(window, key.qtKey, key.x11Keycode);
            else
                sendKeyRelease(window, key.qtKey, key.x11Keycode);
        } else {
            for (const QChar name : step)
                sendKeyPress(window, keyNamed(name).qtKey, keyNamed(name).x11Keycode);
            for (const QChar name : step)
                sendKeyRelease(window, keyNamed(name).qtKey, keyNamed(name).x11Keycode);
        }
    }
}

} // namespace

class TestKeyCheckWindow : public QObject {
    Q_OBJECT
private slots:
    void aTitledResizableWindow()
    {
        WindowFixture fixture;
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        QVERIFY(fixture.window->isWindow());
        QCOMPARE(fixture.window->windowTitle(), QStringLiteral("键盘检测"));
        QVERIFY(fixture.window->minimumSize() != fixture.window->maximumSize());
        fixture.window->resize(700, 450);
        QCOMPARE(fixture.window->size(), QSize(700, 450));
        // The keyboard fits the smaller window.
        QVERIFY(fixture.drawnKeyboard()->rect().contains(
            fixture.drawnKeyboard()->keyRectOf(platform::vk::Enter)));
    }

    // The first combination is asked for and ringed on the drawn keyboard; each key reported
    // down is drawn down.
    void theCombinationAndTheKeysDown()
    {
        WindowFixture fixture;
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        QCOMPARE(fixture.page(), QStringLiteral("checkKeyboard"));
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请同时按住: D + F"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")), QStringLiteral("第 1 / 4 项"));
        keycheck::CheckKeyboard* keyboard = fixture.drawnKeyboard();
        QVERIFY(keyboard->ringed('D') && keyboard->ringed('F') && !keyboard->ringed('J'));
        play(fixture.window.get(), "+D");
        QVERIFY(keyboard->shownDown('D'));
        QVERIFY(!keyboard->shownDown('F'));
        QCOMPARE(fixture.text(QStringLiteral("statusLabel")),
            QStringLiteral("已送达 1 / 2 个键, 还差: F; 按住不放, 5 秒后记为未送达."));
        play(fixture.window.get(), "D* +J");
        QVERIFY(keyboard->shownDown('J')); // a key beyond the combination is drawn down too
        play(fixture.window.get(), "+F -D -F -J");
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请同时按住: J + K"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")), QStringLiteral("第 2 / 4 项"));
        QVERIFY(keyboard->ringed('J') && keyboard->ringed('K') && !keyboard->ringed('D'));
        QVERIFY(!keyboard->shownDown('D') && !keyboard->shownDown('J'));
    }

    // The window opens on the choice: the quick and the full check with their sizes and times,
    // nothing to resume, no button of a running check. The space bar takes the quick check and
    // skips nothing.
    void theChoiceAtTheStart()
    {
        WindowFixture fixture;
        fixture.window->show();
        fixture.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        QCOMPARE(fixture.page(), QStringLiteral("choice"));
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请选择检测方式"));
        QVERIFY(fixture.text(QStringLiteral("quickText"))
                    .startsWith(QStringLiteral("4 项, 约 1 分钟")));
        QVERIFY(
            fixture.text(QStringLiteral("fullText")).startsWith(QStringLiteral("5 项, 约 1 分钟")));
        for (const char* hidden : { "resumeButton", "resumeText", "skipButton", "stopButton" })
            QVERIFY2(!fixture.control(QLatin1String(hidden))->isVisible(), hidden);
        play(fixture.window.get(), "space");
        QCOMPARE(fixture.page(), QStringLiteral("checkKeyboard"));
        QCOMPARE(fixture.window->check().kind(), record::CheckKind::Quick);
        QCOMPARE(fixture.window->check().index(), 0);
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请同时按住: D + F"));
        QVERIFY(fixture.control(QStringLiteral("stopButton"))->isVisible());
    }

    // Through a keyboard that loses D+F+J+K, the table at the end holds that combination alone,
    // with the keys that did arrive: lost when held past the time-out, skipped (and no failure)
    // when the learner left it.
    void theCombinationLeftIsListedAtTheEnd_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("row");
        QTest::newRow("time-out") << "wait"
                                  << "共检测 4 项, 1 项按键未能全部送达"
                                  << "D + F + J + K | D + J + K | 未能全部送达";
        QTest::newRow("space bar") << "space"
                                   << "共 4 项, 跳过 1 项, 检测的 3 项全部能送达"
                                   << "D + F + J + K | D + J + K | 已跳过";
        QTest::newRow("跳过") << "button"
                              << "共 4 项, 跳过 1 项, 检测的 3 项全部能送达"
                              << "D + F + J + K | D + J + K | 已跳过";
    }
    void theCombinationLeftIsListedAtTheEnd()
    {
        QFETCH(QString, leaving);
        WindowFixture fixture({ "DFJK" });
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        play(fixture.window.get(), "DF JK SD +J +K +D +F");
        QCOMPARE(fixture.text(QStringLiteral("statusLabel")),
            QStringLiteral("已送达 3 / 4 个键, 还差: F; 按住不放, 5 秒后记为未送达."));
        QVERIFY(!fixture.drawnKeyboard()->shownDown('F'));
        if (leaving == QLatin1String("space")) {
            play(fixture.window.get(), "space");
        } else if (leaving == QLatin1String("button")) {
            fixture.click(QStringLiteral("skipButton"));
        } else {
            fixture.ticks.advance(KeyboardCheck::TimeoutMs);
            fixture.window->check().checkTimeout();
        }
        QCOMPARE(fixture.page(), QStringLiteral("results"));
        QTEST(fixture.text(QStringLiteral("summaryLabel")), "summary");
        QFETCH(QString, row);
        QCOMPARE(fixture.failedRows(), QStringList { row });
        QVERIFY(!fixture.control<QAbstractButton>(QStringLiteral("skipButton"))->isVisible());
    }

    // Stopped with 停止 or Esc, the check waits on the choice, which offers to go on where it
    // stopped; going on asks the next combination.
    void stopAndGoOn_data()
    {
        QTest::addColumn<QString>("stopping");
        QTest::newRow("停止") << "button";
        QTest::newRow("Esc") << "esc";
    }
    void stopAndGoOn()
    {
        QFETCH(QString, stopping);
        WindowFixture fixture;
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        play(fixture.window.get(), "DF");
        if (stopping == QLatin1String("esc"))
            play(fixture.window.get(), "esc");
        else
            fixture.click(QStringLiteral("stopButton"));
        QCOMPARE(fixture.page(), QStringLiteral("choice"));
        QCOMPARE(fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("检测已停止"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")),
            QStringLiteral("快速检测: 已完成 1 / 4 项"));
        QVERIFY(fixture.control(QStringLiteral("resumeButton"))->isVisible());
        QCOMPARE(fixture.text(QStringLiteral("resumeText")),
            QStringLiteral("上次的快速检测停在第 2 / 4 项, 还剩约 1 分钟."));
        play(fixture.window.get(), "JK"); // keys while stopped hold nothing
        fixture.click(QStringLiteral("resumeButton"));
        QCOMPARE(fixture.page(), QStringLiteral("checkKeyboard"));
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请同时按住: J + K"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")), QStringLiteral("第 2 / 4 项"));
    }

    // Stopped while the last combination is held, arrived: that ends the check.
    void stoppedAsTheLastCombinationArrived()
    {
        WindowFixture fixture;
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        play(fixture.window.get(), "DF JK SD +J +K +D +F");
        fixture.click(QStringLiteral("stopButton"));
        QCOMPARE(fixture.page(), QStringLiteral("results"));
        QCOMPARE(fixture.text(QStringLiteral("summaryLabel")),
            QStringLiteral("共检测 4 项, 全部组合均能送达"));
        QVERIFY(!fixture.control(QStringLiteral("stopButton"))->isVisible());
    }

    // A check left part way in one window is offered in the next one on the same record, and
    // ends there with what was done before.
    void theNextWindowGoesOn()
    {
        record::testing::RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        {
            WindowFixture first({}, &session);
            first.window->show();
            first.click(QStringLiteral("fullButton"));
            play(first.window.get(), "DF JK");
        }
        WindowFixture next({}, &session);
        next.window->show();
        QCOMPARE(next.page(), QStringLiteral("choice"));
        QVERIFY(next.control(QStringLiteral("resumeButton"))->isVisible());
        QCOMPARE(next.text(QStringLiteral("resumeText")),
            QStringLiteral("上次的完整检测停在第 3 / 5 项, 还剩约 1 分钟."));
        next.click(QStringLiteral("resumeButton"));
        QCOMPARE(next.text(QStringLiteral("progressLabel")), QStringLiteral("第 3 / 5 项"));
        play(next.window.get(), "SD JKDF space");
        QCOMPARE(next.page(), QStringLiteral("results"));
        QCOMPARE(next.text(QStringLiteral("summaryLabel")),
            QStringLiteral("共 5 项, 跳过 1 项, 检测的 4 项全部能送达"));
        QCOMPARE(next.failedRows(), QStringList { "S + D + J + K | (无) | 已跳过" });
    }

    void everythingArrives()
    {
        WindowFixture fixture;
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        play(fixture.window.get(), "DF JK SD JKDF");
        QCOMPARE(fixture.text(QStringLiteral("summaryLabel")),
            QStringLiteral("共检测 4 项, 全部组合均能送达"));
        QVERIFY(!fixture.failedTable()->isVisible());
    }

    // "重新检测" goes back to the choice, from which a check starts at its first combination;
    // "关闭" closes the window.
    void againAndClose()
    {
        WindowFixture fixture;
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        play(fixture.window.get(), "space space space space");
        QCOMPARE(fixture.failedRows().size(), 4);
        fixture.control<QAbstractButton>(QStringLiteral("againButton"))->click();
        QCOMPARE(fixture.page(), QStringLiteral("choice"));
        QVERIFY(!fixture.control(QStringLiteral("resumeButton"))->isVisible());
        fixture.click(QStringLiteral("quickButton"));
        QCOMPARE(fixture.page(), QStringLiteral("checkKeyboard"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")), QStringLiteral("第 1 / 4 项"));
        QVERIFY(fixture.control<QAbstractButton>(QStringLiteral("skipButton"))->isVisible());
        play(fixture.window.get(), "DF JK SD JKDF");
        QVERIFY(fixture.failedRows().isEmpty());
        fixture.control<QAbstractButton>(QStringLiteral("closeButton"))->click();
        QVERIFY(!fixture.window->isVisible());
    }

    // The check ends in the window: it is in the learner's record.
    void theEndedCheckIsRecorded()
    {
        record::testing::RecordFolder folder;
        record::RecordSession& session = folder.newSession();
        WindowFixture fixture({ "SD" }, &session);
        fixture.window->show();
        fixture.click(QStringLiteral("quickButton"));
        play(fixture.window.get(), "DF JK +S +D space -S -D JKDF");
        session.waitForWrites();
        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::KeyboardCheckRow> checks
            = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].failed, 0);
        QCOMPARE(checks[0].skipped, 1);
        QCOMPARE(reader.keyboardCheckResults(checks[0].id)[2],
            (record::CheckResultRow { 3, "S+D", "S", false, true }));
    }
};

QTEST_MAIN(TestKeyCheckWindow)
#include "tst_keyboardcheckwindow.moc"
