// SPDX-License-Identifier: GPL-3.0-or-later
// End to end on a real desktop stack: under Xvfb and a session bus of its own (dbus-run-session),
// the plugin and the schemas installed as the package installs them (cmake --install, component
// rime) into a folder of the test's own, the learner's Rime folder set up by the window's logic,
// the real fcitx5 with fcitx5-rime and its Qt 6 front end, a Qt 6 text box of ours, and strokes
// struck through XTest as a fluent learner strikes them: rolled into each other, one held.
//
// Rime loads plugins from the system's plugin folder only, which a test cannot write: fcitx5 runs
// with rimepluginpreload, which has Rime load the installed plugin from the test's folder as it
// would from its own. A build with a sanitizer makes a plugin that fcitx5 cannot load: there the
// learner has no plugin, and the set-up gives the chord_composer form.
#include "chords/chordkeyboard.h"
#include "ime/logic/rimesetup.h"
#include "ime/logic/schemas.h"
#include "ime/logic/strokes.h"
#include "ime/system/systemfrontends.h"
#include "ime/testing/keytimeline.h"
#include "platform/testing/scriptedtime.h"
#include "platform/virtualkeys.h"
#include "ui/testing/keyevents.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDirIterator>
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
    // Longer than the X server's auto-repeat delay (660 ms in Xvfb): the key repeats.
    constexpr unsigned long HeldMs = 1500;

    // The learner's own settings, with comments, which the set-up and its undoing keep.
    const QByteArray LearnersSettings = "# 我的设置\npatch:\n  # 候选九个\n"
                                        "  \"menu/page_size\": 9\n";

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

    // The system's front ends, with the plugin where the test installed it.
    class InstalledHere final : public FrontEndSystem {
    public:
        InstalledHere(FrontEndSystem& system, QString plugin, QString sharedFolder)
            : m_system(system)
            , m_plugin(std::move(plugin))
            , m_sharedFolder(std::move(sharedFolder))
        {
        }
        bool installed(FrontEnd frontEnd) const override { return m_system.installed(frontEnd); }
        bool running(FrontEnd frontEnd) const override { return m_system.running(frontEnd); }
        bool chosen(FrontEnd frontEnd) const override { return m_system.chosen(frontEnd); }
        // Rime's shared folder as the set-up sees it: one of the test's own, without the
        // package's schemas whatever this machine has installed, so that the set-up always
        // writes its copies (fcitx5's Rime still reads the system's shared data).
        QString sharedDataFolder() const override { return m_sharedFolder; }
        QString pluginFile() const override { return m_plugin; }
        QString redeploy(FrontEnd frontEnd, Finished finished) override
        {
            return m_system.redeploy(frontEnd, std::move(finished));
        }
        void cancelRedeploy(FrontEnd frontEnd) override { m_system.cancelRedeploy(frontEnd); }

    private:
        FrontEndSystem& m_system;
        QString m_plugin;
        QString m_sharedFolder;
    };

} // namespace

class ImeEndToEndTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_fcitx;
    QProcess m_box;
    SystemFrontEnds m_system;
    std::unique_ptr<InstalledHere> m_frontEnds;
    const platform::testing::ManualWallClock m_clock;
    QString m_text;

    [[nodiscard]] QString rimeFolder() const { return rimeUserFolder(FrontEnd::Fcitx5); }
    // Where the preload notes the end of each deploy of fcitx5's Rime.
    [[nodiscard]] QString deploys() const { return m_home.path() + "/deploys"; }
    [[nodiscard]] int deploysEnded() const { return int(contentOf(deploys()).count("success\n")); }
    [[nodiscard]] QString text() const { return QString::fromUtf8(contentOf(m_text)); }

    void strike(const QList<testing::TimedKey>& events)
    {
        quint64 at = 0;
        for (const testing::TimedKey& event : events) {
            const quint8 keycode = x11KeycodeOf(event.key);
            const auto delay = (unsigned long)(event.atMs - at);
            at = event.atMs;
            if (event.down)
                ui::testing::XTestKeyboard::pressAfter(keycode, delay);
            else
                ui::testing::XTestKeyboard::releaseAfter(keycode, delay);
        }
        ui::testing::XTestKeyboard::sync();
    }

    // Each stroke's keys down in order, then up in the same order, EventGapMs apart.
    void strikeOneByOne(const QList<chords::KeyList>& strokes)
    {
        for (const chords::KeyList& keys : strokes) {
            for (int key : keys)
                ui::testing::XTestKeyboard::pressAfter(x11KeycodeOf(key), EventGapMs);
            for (int key : keys)
                ui::testing::XTestKeyboard::releaseAfter(x11KeycodeOf(key), EventGapMs);
        }
    }

    [[nodiscard]] static QList<chords::KeyList> strokesOf(const QString& code)
    {
        return strokesForCode(chords::ChordKeyboard::withPunctuationKeys(), code);
    }

    void rimeIsOn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(
            callFcitx(QStringLiteral("Activate")).type() == QDBusMessage::ReplyMessage
                && callFcitx(QStringLiteral("State")).arguments().value(0).toInt() == 2,
            TypingMs);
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

        // The package's files as it installs them, below a root of the test's own.
        const QString root = m_home.path() + "/root";
        QProcess install;
        QProcessEnvironment installing = QProcessEnvironment::systemEnvironment();
        installing.insert(QStringLiteral("DESTDIR"), root);
        install.setProcessEnvironment(installing);
        install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        install.setStandardOutputFile(QProcess::nullDevice());
        install.start(QStringLiteral(CHORDLET_CMAKE),
            { QStringLiteral("--install"), QStringLiteral(CHORDLET_BUILD_DIR),
                QStringLiteral("--component"), QStringLiteral("rime"), QStringLiteral("--prefix"),
                QStringLiteral("/usr") });
        QVERIFY(install.waitForFinished(60000));
        QCOMPARE(install.exitCode(), 0);
        QString plugin;
        for (QDirIterator files(root, { QStringLiteral("librime-chordlet.so") }, QDir::Files,
                 QDirIterator::Subdirectories);
             files.hasNext();)
            plugin = files.next();
        QVERIFY2(!plugin.isEmpty(), "cmake --install --component rime installs the plugin");
        QVERIFY(plugin.contains(QStringLiteral("/rime-plugins/")));
        QVERIFY(QFileInfo::exists(root + "/usr/share/rime-data/chordlet_shuangpin.schema.yaml"));
        m_frontEnds = std::make_unique<InstalledHere>(m_system,
            CHORDLET_PLUGIN_LOADABLE ? plugin : m_home.path() + "/no-plugin.so",
            m_home.path() + "/shared-rime-data");

        // A new learner: an empty home, read by this process and the programs it starts.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + "/.local/share"));
        QVERIFY(m_system.installed(FrontEnd::Fcitx5));
        QVERIFY(!m_system.running(FrontEnd::Fcitx5));

        // fcitx5: one group, the US keyboard and Rime.
        QDir().mkpath(m_home.path() + "/.config/fcitx5");
        QFile profile(m_home.path() + "/.config/fcitx5/profile");
        QVERIFY(profile.open(QIODevice::WriteOnly));
        profile.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=rime\n\n"
                      "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                      "[Groups/0/Items/1]\nName=rime\nLayout=\n\n[GroupOrder]\n0=Default\n");
        profile.close();
        QDir().mkpath(rimeFolder());
        QFile settings(rimeFolder() + "/default.custom.yaml");
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(LearnersSettings);
        settings.close();

        // The window's button, while fcitx5 is not running: the schemas of the plugin's form
        // written and listed first, so that Rime starts with 双打·双拼.
        RimeSetup setup(*m_frontEnds, m_clock);
        QCOMPARE(setup.form(),
            CHORDLET_PLUGIN_LOADABLE ? SchemaForm::Plugin : SchemaForm::ChordComposer);
        QVERIFY(setup.display().installEnabled);
        setup.clickInstall();
        QVERIFY(contentOf(rimeFolder() + "/chordlet_shuangpin.schema.yaml")
                    .contains(CHORDLET_PLUGIN_LOADABLE ? "    - chordlet_strokes\n"
                                                       : "    - chord_composer\n"));
        QVERIFY(
            contentOf(rimeFolder() + "/default.custom.yaml").startsWith(LearnersSettings.left(20)));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CHORDLET_RIME_PRELOAD));
        if (CHORDLET_PLUGIN_LOADABLE)
            environment.insert(
                QStringLiteral("CHORDLET_RIME_PLUGIN_DIR"), QFileInfo(plugin).path());
        environment.insert(QStringLiteral("CHORDLET_RIME_DEPLOYS"), deploys());
        m_fcitx.setProcessEnvironment(environment);
        m_fcitx.setProgram(QStringLiteral("fcitx5"));
        m_fcitx.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_fcitx.setStandardOutputFile(QProcess::nullDevice());
        m_fcitx.start();
        QVERIFY(m_fcitx.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_system.running(FrontEnd::Fcitx5), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(deploysEnded() == 1, DeployMs);
        QVERIFY(RimeSetup(*m_frontEnds, m_clock).states().front().enabled);

        m_text = m_home.path() + "/text.txt";
        QProcessEnvironment boxEnvironment = QProcessEnvironment::systemEnvironment();
        boxEnvironment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("fcitx"));
        boxEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_box.setProcessEnvironment(boxEnvironment);
        m_box.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_box.start(QStringLiteral(CHORDLET_TEXT_BOX), { m_text });
        QVERIFY(m_box.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_text), TypingMs);
        rimeIsOn();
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

    // 我们都是中国人。: seven strokes rolled into each other (the next stroke's first key down
    // 20 ms before the last one's keys are all up), Space for the first candidate, the full stop.
    void rolledStrokesArriveInTheTextBox()
    {
        const QString before = text();
        // chord_composer merges strokes rolled into each other: one after the other there.
        const QList<chords::KeyList> strokes = strokesOf(QStringLiteral("womfdbuivsgorf"));
        if (CHORDLET_PLUGIN_LOADABLE)
            strike(testing::rolledStrokes(strokes, 20));
        else
            strikeOneByOne(strokes);
        strikeOneByOne({ { platform::vk::Space }, { platform::vk::FullStop } });
        QTRY_COMPARE_WITH_TIMEOUT(text(), before + QStringLiteral("我们都是中国人。"), TypingMs);
    }

    // V+M+K with K held past the auto-repeat delay types vs once: 中国, not 中考考考….
    void aHeldStrokeTypesOnce()
    {
        if (!CHORDLET_PLUGIN_LOADABLE)
            QSKIP("chord_composer types a held key again and again");
        const QString before = text();
        for (int key : { 'V', 'M', 'K' })
            ui::testing::XTestKeyboard::pressAfter(x11KeycodeOf(key), EventGapMs);
        ui::testing::XTestKeyboard::releaseAfter(x11KeycodeOf('K'), HeldMs);
        for (int key : { 'V', 'M' })
            ui::testing::XTestKeyboard::releaseAfter(x11KeycodeOf(key), EventGapMs);
        strikeOneByOne(
            strokesOf(QStringLiteral("go")) + QList<chords::KeyList> { { platform::vk::Space } });
        QTRY_COMPARE_WITH_TIMEOUT(text(), before + QStringLiteral("中国"), TypingMs);
    }

    // The button's redeploy of a running fcitx5: a schema taken out of Rime's build is built
    // again, and the strokes still type.
    void redeployOfTheRunningFcitx5BuildsAgain()
    {
        const QString built = rimeFolder() + "/build/chordlet_letters.schema.yaml";
        QVERIFY(QFile::remove(built));
        QCOMPARE(m_system.redeploy(FrontEnd::Fcitx5, [](const QString&) {}), QString());
        // The deploy over: until then fcitx5-rime passes keys by.
        QTRY_VERIFY_WITH_TIMEOUT(deploysEnded() == 2, DeployMs);
        QVERIFY(QFileInfo::exists(built));
        QVERIFY(RimeSetup(*m_frontEnds, m_clock).states().front().enabled);
        const QString before = text();
        rimeIsOn();
        strikeOneByOne(
            strokesOf(QStringLiteral("vsgo")) + QList<chords::KeyList> { { platform::vk::Space } });
        QTRY_COMPARE_WITH_TIMEOUT(text(), before + QStringLiteral("中国"), TypingMs);
    }

    // 从输入法中移除双打: the learner's file as it was, byte for byte, and the copies gone.
    void removingGivesTheLearnersFileBack()
    {
        RimeSetup setup(*m_frontEnds, m_clock);
        QVERIFY(setup.display().removeEnabled);
        setup.clickRemove();
        QCOMPARE(contentOf(rimeFolder() + "/default.custom.yaml"), LearnersSettings);
        QVERIFY(!QFileInfo::exists(rimeFolder() + "/chordlet_shuangpin.schema.yaml"));
    }
};

} // namespace ime

QTEST_MAIN(ime::ImeEndToEndTest)
#include "tst_imeendtoend.moc"
