// The keyboard check window on the offscreen platform, its keys sent as the platform sends them:
// the combination asked for, the keys drawn ringed and down, skipping, and the table of the
// combinations whose keys never all arrived at the end.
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
    { 'K', Qt::Key_K, 45 }, { 'S', Qt::Key_S, 39 }, { ' ', Qt::Key_Space, 65 } };

const Key& keyNamed(QChar name)
{
    for (const Key& key : Keys) {
        if (name == QLatin1Char(key.name))
            return key;
    }
    qFatal("no key %c", char(name.unicode()));
}

// "+D" presses D, "-D" lets it go, "DF" presses both and lets both go, "space" strikes the space
// bar; "D*" is an auto-repeat of D.
void play(QWidget* window, const QString& script)
{
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("space")) {
            sendKeyPress(window, Qt::Key_Space, 65);
            sendKeyRelease(window, Qt::Key_Space, 65);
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
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请同时按住: D + F"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")), QStringLiteral("第 1 / 4 项"));
        keycheck::CheckKeyboard* keyboard = fixture.drawnKeyboard();
        QVERIFY(keyboard->ringed('D') && keyboard->ringed('F') && !keyboard->ringed('J'));
        play(fixture.window.get(), "+D");
        QVERIFY(keyboard->shownDown('D'));
        QVERIFY(!keyboard->shownDown('F'));
        QCOMPARE(fixture.text(QStringLiteral("statusLabel")),
            QStringLiteral("已送达 1 / 2 个键, 还差: F"));
        play(fixture.window.get(), "D* +J");
        QVERIFY(keyboard->shownDown('J')); // a key beyond the combination is drawn down too
        play(fixture.window.get(), "+F -D -F -J");
        QCOMPARE(
            fixture.text(QStringLiteral("instructionLabel")), QStringLiteral("请同时按住: J + K"));
        QCOMPARE(fixture.text(QStringLiteral("progressLabel")), QStringLiteral("第 2 / 4 项"));
        QVERIFY(keyboard->ringed('J') && keyboard->ringed('K') && !keyboard->ringed('D'));
        QVERIFY(!keyboard->shownDown('D') && !keyboard->shownDown('J'));
    }

    // Through a keyboard that loses D+F+J+K, whichever way its combination is left, the table at
    // the end holds it alone, with the keys that did arrive.
    void theLostCombinationIsListedAtTheEnd_data()
    {
        QTest::addColumn<QString>("leaving");
        QTest::newRow("space bar") << "space";
        QTest::newRow("跳过") << "button";
        QTest::newRow("time-out") << "wait";
    }
    void theLostCombinationIsListedAtTheEnd()
    {
        QFETCH(QString, leaving);
        WindowFixture fixture({ "DFJK" });
        fixture.window->show();
        play(fixture.window.get(), "DF JK SD +J +K +D +F");
        QCOMPARE(fixture.text(QStringLiteral("statusLabel")),
            QStringLiteral("已送达 3 / 4 个键, 还差: F"));
        QVERIFY(!fixture.drawnKeyboard()->shownDown('F'));
        if (leaving == QLatin1String("space")) {
            play(fixture.window.get(), "space");
        } else if (leaving == QLatin1String("button")) {
            fixture.control<QAbstractButton>(QStringLiteral("skipButton"))->click();
        } else {
            fixture.ticks.advance(KeyboardCheck::TimeoutMs);
            fixture.window->check().checkTimeout();
        }
        auto* pages = fixture.control<QStackedWidget>(QStringLiteral("pages"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("results"));
        QCOMPARE(fixture.text(QStringLiteral("summaryLabel")),
            QStringLiteral("共检测 4 项, 1 项按键未能全部送达"));
        QCOMPARE(fixture.failedRows(), QStringList { "D + F + J + K | D + J + K" });
        QVERIFY(!fixture.control<QAbstractButton>(QStringLiteral("skipButton"))->isVisible());
    }

    void everythingArrives()
    {
        WindowFixture fixture;
        fixture.window->show();
        play(fixture.window.get(), "DF JK SD JKDF");
        QCOMPARE(fixture.text(QStringLiteral("summaryLabel")),
            QStringLiteral("共检测 4 项, 全部组合均能送达"));
        QVERIFY(!fixture.failedTable()->isVisible());
    }

    // "重新检测" starts from the first combination; "关闭" closes the window.
    void againAndClose()
    {
        WindowFixture fixture;
        fixture.window->show();
        play(fixture.window.get(), "space space space space");
        QCOMPARE(fixture.failedRows().size(), 4);
        fixture.control<QAbstractButton>(QStringLiteral("againButton"))->click();
        auto* pages = fixture.control<QStackedWidget>(QStringLiteral("pages"));
        QCOMPARE(pages->currentWidget(), fixture.drawnKeyboard());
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
        play(fixture.window.get(), "DF JK +S +D space -S -D JKDF");
        session.waitForWrites();
        record::RecordReader reader(folder.recordPath());
        QVERIFY(reader.open());
        const QList<record::KeyboardCheckRow> checks
            = reader.keyboardChecks(session.currentProfile());
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].failed, 1);
        QCOMPARE(reader.keyboardCheckResults(checks[0].id)[2],
            (record::CheckResultRow { 3, "S+D", "S", false }));
    }
};

QTEST_MAIN(TestKeyCheckWindow)
#include "tst_keyboardcheckwindow.moc"
