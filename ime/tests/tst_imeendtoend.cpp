// SPDX-License-Identifier: GPL-3.0-or-later
// End to end on a real desktop stack: under Xvfb and a session bus of its own (dbus-run-session),
// the learner's Rime folder set up by the window's logic, the real fcitx5 with fcitx5-rime and its
// Qt 6 front end, a Qt 6 text box of ours, and the strokes of a sentence struck through XTest.
#include "chords/chordkeyboard.h"
#include "ime/logic/rimesetup.h"
#include "ime/logic/schemas.h"
#include "ime/logic/strokes.h"
#include "ime/system/systemfrontends.h"
#include "platform/testing/scriptedtime.h"
#include "platform/virtualkeys.h"
#include "ui/testing/keyevents.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace ime {

namespace {

    // A deploy of the Chinese schemas compiles dictionaries: slow on a loaded machine.
    constexpr int DeployMs = 240000;
    constexpr int TypingMs = 30000;
    // Time between two key events of the X server's own clock.
    constexpr unsigned long EventGapMs = 12;

    quint8 x11KeycodeOf(int virtualKey)
    {
        for (quint32 keycode = 8; keycode < 256; ++keycode)
            if (platform::vk::fromX11Keycode(keycode) == virtualKey)
                return quint8(keycode);
        return 0;
    }

    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QDBusMessage callFcitx(const QString& method)
    {
        return QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
            QStringLiteral("org.fcitx.Fcitx.Controller1"), method));
    }

} // namespace

class ImeEndToEndTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_fcitx;
    QProcess m_box;
    SystemFrontEnds m_frontEnds;
    QString m_text;

    [[nodiscard]] QString rimeFolder() const { return rimeUserFolder(FrontEnd::Fcitx5); }
    [[nodiscard]] QString text() const { return QString::fromUtf8(contentOf(m_text)); }

    // Each stroke's keys down in order, then up in the same order, as a learner strikes them.
    void strike(const QList<Stroke>& strokes)
    {
        for (const Stroke& keys : strokes) {
            for (int key : keys)
                ui::testing::XTestKeyboard::pressAfter(x11KeycodeOf(key), EventGapMs);
            for (int key : keys)
                ui::testing::XTestKeyboard::releaseAfter(x11KeycodeOf(key), EventGapMs);
        }
    }

    void strikeCode(const QString& code)
    {
        const QList<Stroke> strokes
            = strokesForCode(chords::ChordKeyboard::withPunctuationKeys(), code);
        QVERIFY(!strokes.isEmpty());
        strike(strokes);
    }

private slots:
    void initTestCase()
    {
        CHORDLET_REQUIRE_XTEST();
        if (QStandardPaths::findExecutable(QStringLiteral("fcitx5")).isEmpty())
            QSKIP("needs fcitx5 with fcitx5-rime (cmake/setup.sh installs them)");
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
            "runs inside a session bus of its own (ctest starts it in dbus-run-session)");
        QVERIFY(m_home.isValid());
        // A new learner: an empty home, read by this process and the programs it starts.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + "/.local/share"));
        QVERIFY(m_frontEnds.installed(FrontEnd::Fcitx5));
        QVERIFY(!m_frontEnds.running(FrontEnd::Fcitx5));

        // fcitx5: one group, the US keyboard and Rime.
        QDir().mkpath(m_home.path() + "/.config/fcitx5");
        QFile profile(m_home.path() + "/.config/fcitx5/profile");
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=rime\n\n"
                      "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                      "[Groups/0/Items/1]\nName=rime\nLayout=\n\n[GroupOrder]\n0=Default\n");
        profile.close();

        // The window's button, while fcitx5 is not running: the schemas copied and listed.
        const platform::testing::ManualWallClock clock;
        RimeSetup setup(m_frontEnds, QStringLiteral(CHORDLET_RIME_DIR), clock);
        QVERIFY(setup.display().installEnabled);
        setup.clickInstall();
        QVERIFY(QFileInfo::exists(rimeFolder() + "/chordlet_shuangpin.schema.yaml"));
        QVERIFY(contentOf(rimeFolder() + "/default.custom.yaml").contains("schema_list/+"));
        // The learner's choice of 双打·双拼 in Rime's schema menu, as Rime keeps it.
        QFile user(rimeFolder() + "/user.yaml");
        QVERIFY(user.open(QIODevice::WriteOnly));
        user.write("var:\n  previously_selected_schema: chordlet_shuangpin\n");
        user.close();

        m_fcitx.setProgram(QStringLiteral("fcitx5"));
        m_fcitx.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_fcitx.setStandardOutputFile(QProcess::nullDevice());
        m_fcitx.start();
        QVERIFY(m_fcitx.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_frontEnds.running(FrontEnd::Fcitx5), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(RimeSetup(m_frontEnds, QStringLiteral(CHORDLET_RIME_DIR), clock)
                                     .states()
                                     .front()
                                     .enabled,
            DeployMs);

        m_text = m_home.path() + "/text.txt";
        QProcessEnvironment boxEnvironment = QProcessEnvironment::systemEnvironment();
        boxEnvironment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("fcitx"));
        boxEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_box.setProcessEnvironment(boxEnvironment);
        m_box.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_box.start(QStringLiteral(CHORDLET_TEXT_BOX), { m_text });
        QVERIFY(m_box.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_text), TypingMs);
        // Rime on, for the text box's input context.
        QTRY_VERIFY_WITH_TIMEOUT(
            callFcitx(QStringLiteral("Activate")).type() == QDBusMessage::ReplyMessage
                && callFcitx(QStringLiteral("State")).arguments().value(0).toInt() == 2,
            TypingMs);
    }

    void cleanupTestCase()
    {
        for (QProcess* process : { &m_box, &m_fcitx }) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(10000))
                    process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    // 我们都是中国人。: seven strokes, Space for the first candidate, the full stop alone.
    void sentenceArrivesInTheTextBox()
    {
        strikeCode(QStringLiteral("womfdbuivsgorf"));
        strike({ { platform::vk::Space }, { platform::vk::FullStop } });
        QTRY_COMPARE_WITH_TIMEOUT(text(), QStringLiteral("我们都是中国人。"), TypingMs);
    }

    // The button's redeploy of a running fcitx5: a schema taken out of Rime's build is built
    // again, and the strokes still type.
    void redeployOfTheRunningFcitx5BuildsAgain()
    {
        const QString built = rimeFolder() + "/build/chordlet_letters.schema.yaml";
        QVERIFY(QFile::remove(built));
        QCOMPARE(m_frontEnds.redeploy(FrontEnd::Fcitx5), QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(built), DeployMs);
        const QString before = text();
        QTRY_VERIFY_WITH_TIMEOUT(
            callFcitx(QStringLiteral("Activate")).type() == QDBusMessage::ReplyMessage
                && callFcitx(QStringLiteral("State")).arguments().value(0).toInt() == 2,
            TypingMs);
        strikeCode(QStringLiteral("vsgo"));
        strike({ { platform::vk::Space } });
        QTRY_COMPARE_WITH_TIMEOUT(text(), before + QStringLiteral("中国"), TypingMs);
    }
};

} // namespace ime

QTEST_MAIN(ime::ImeEndToEndTest)
#include "tst_imeendtoend.moc"
