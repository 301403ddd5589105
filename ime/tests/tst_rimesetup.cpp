// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of the learner's Rime folders, against front ends the test plays.
#include "codetables/shuangpinscheme.h"
#include "ime/logic/rimesetup.h"
#include "ime/logic/schemas.h"
#include "platform/testing/scriptedtime.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace ime {

namespace {

    class PlayedFrontEnds final : public FrontEndSystem {
    public:
        bool installed(FrontEnd frontEnd) const override { return isInstalled[size_t(frontEnd)]; }
        bool running(FrontEnd frontEnd) const override { return isRunning[size_t(frontEnd)]; }
        QString redeploy(FrontEnd frontEnd) override
        {
            redeploys << frontEnd;
            return refusal;
        }

        std::array<bool, 2> isInstalled {};
        std::array<bool, 2> isRunning {};
        QList<FrontEnd> redeploys;
        QString refusal;
    };

    class HeardListener final : public SetupListener {
    public:
        void displayChanged() override { ++changes; }
        void showError(const QString& text) override { errors << text; }
        void showNotice(const QString& text) override { notices << text; }
        bool confirm(const QString&) override { return true; }

        int changes = 0;
        QStringList errors;
        QStringList notices;
    };

    QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

} // namespace

class RimeSetupTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_schemas;
    PlayedFrontEnds m_frontEnds;
    HeardListener m_listener;
    platform::testing::ManualWallClock m_clock;

    [[nodiscard]] QString fcitxFolder() const { return m_home->path() + "/data/fcitx5/rime"; }
    [[nodiscard]] QString ibusFolder() const { return m_home->path() + "/.config/ibus/rime"; }

    // Rime's deploy as fcitx5-rime leaves it: every chord schema listed and built.
    void deployIn(const QString& folder)
    {
        QByteArray list = "schema_list:\n  - schema: luna_pinyin\n";
        for (const QString& id : chordletSchemaIds()) {
            list += "  - schema: " + id.toUtf8() + '\n';
            write(folder + "/build/" + id + ".schema.yaml", "x");
        }
        write(folder + "/build/default.yaml", list);
    }

private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(m_home->path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + "/data"));
        // ibus-rime reads ~/.config/ibus/rime whatever this says.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + "/elsewhere"));
        m_schemas = m_home->path() + "/shipped";
        for (const QString& id : chordletSchemaIds())
            write(m_schemas + u'/' + id + ".schema.yaml", "schema: " + id.toUtf8() + '\n');
        m_frontEnds = PlayedFrontEnds();
        m_listener = HeardListener();
        m_clock.set(QDateTime(QDate(2026, 12, 13), QTime(20, 15, 30), Qt::LocalTime).toUTC());
    }

    void nothingInstalledShowsWhatToInstall()
    {
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        QVERIFY(!setup.display().installEnabled);
        QVERIFY(setup.display().stepsText.contains(
            QStringLiteral("apt-get install fcitx5 fcitx5-rime")));
        QVERIFY(setup.display().stepsText.contains(QStringLiteral("双打·双拼")));
        QCOMPARE(setup.display().statusText,
            QStringLiteral("fcitx5-rime：没有安装\nibus-rime：没有安装"));
    }

    // The step that says which schema to choose names the one of the learner's scheme.
    void theSwitchingStepNamesTheChosenScheme_data()
    {
        QTest::addColumn<codetables::ShuangpinScheme>("scheme");
        QTest::addColumn<QString>("schema");
        QTest::newRow("ziranma") << codetables::ShuangpinScheme::Ziranma << "“双打·双拼”";
        QTest::newRow("flypy") << codetables::ShuangpinScheme::Xiaohe << "“双打·小鹤双拼”";
    }
    void theSwitchingStepNamesTheChosenScheme()
    {
        QFETCH(codetables::ShuangpinScheme, scheme);
        QFETCH(QString, schema);
        const QString settings = m_home->filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(codetables::writeShuangpinScheme(settings, scheme).ok());
        RimeSetup setup(m_frontEnds, m_schemas, m_clock, settings);
        QVERIFY2(setup.display().stepsText.contains(schema), qPrintable(setup.display().stepsText));
    }

    // The schemas are copied and listed in each installed front end's folder; only a running one
    // is asked to redeploy.
    void installCopiesListsAndRedeploys_data()
    {
        QTest::addColumn<bool>("fcitx");
        QTest::addColumn<bool>("ibus");
        QTest::addColumn<bool>("running");
        QTest::newRow("fcitx5 running") << true << false << true;
        QTest::newRow("fcitx5 not running") << true << false << false;
        QTest::newRow("ibus running") << false << true << true;
        QTest::newRow("both running") << true << true << true;
    }

    void installCopiesListsAndRedeploys()
    {
        QFETCH(bool, fcitx);
        QFETCH(bool, ibus);
        QFETCH(bool, running);
        m_frontEnds.isInstalled = { fcitx, ibus };
        m_frontEnds.isRunning = { fcitx && running, ibus && running };
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        setup.setListener(&m_listener);
        QVERIFY(setup.display().installEnabled);
        setup.clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        QCOMPARE(m_listener.notices.size(), 1);
        QVERIFY(m_listener.notices.first().contains(QStringLiteral("双打·双拼")));
        QList<FrontEnd> asked;
        const std::pair<FrontEnd, QString> folders[]
            = { { FrontEnd::Fcitx5, fcitxFolder() }, { FrontEnd::IBus, ibusFolder() } };
        for (const auto& [frontEnd, folder] : folders) {
            const bool installed = frontEnd == FrontEnd::Fcitx5 ? fcitx : ibus;
            QCOMPARE(QFileInfo::exists(folder + "/chordlet_shuangpin.schema.yaml"), installed);
            QCOMPARE(
                contentOf(folder + "/default.custom.yaml").contains("chordlet_letters"), installed);
            if (installed && running)
                asked << frontEnd;
        }
        QCOMPARE(m_frontEnds.redeploys, asked);
        QVERIFY(!QFileInfo::exists(m_home->path() + "/elsewhere"));
    }

    void learnersFileIsBackedUpAndKept()
    {
        m_frontEnds.isInstalled = { true, false };
        const QByteArray mine = "# mine\npatch:\n  menu/page_size: 9\n";
        write(fcitxFolder() + "/default.custom.yaml", mine);
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        setup.setListener(&m_listener);
        setup.clickInstall();
        QCOMPARE(m_listener.errors, QStringList());
        const QString backup = fcitxFolder() + "/default.custom.yaml.bak-20261213-201530";
        QCOMPARE(contentOf(backup), mine);
        QVERIFY(m_listener.notices.first().contains(QFileInfo(backup).fileName()));
        const QByteArray written = contentOf(fcitxFolder() + "/default.custom.yaml");
        QVERIFY(written.contains("menu/page_size: 9"));
        QVERIFY(written.contains("chordlet_shuangpin"));
    }

    // Left alone byte for byte, named in the message; the schema files are copied all the same.
    void unreadableOrInvalidFileIsLeftAlone_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not YAML") << false << QByteArray("patch: [\n");
        QTest::newRow("a folder in its place") << true << QByteArray();
    }

    void unreadableOrInvalidFileIsLeftAlone()
    {
        QFETCH(bool, folder);
        QFETCH(QByteArray, content);
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        const QString custom = fcitxFolder() + "/default.custom.yaml";
        if (folder)
            QVERIFY(QDir().mkpath(custom));
        else
            write(custom, content);
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        setup.setListener(&m_listener);
        setup.clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        QVERIFY2(m_listener.errors.first().contains(custom), qPrintable(m_listener.errors.first()));
        QVERIFY(m_listener.errors.first().contains(QStringLiteral("保持原样")));
        if (!folder)
            QCOMPARE(contentOf(custom), content);
        QCOMPARE(QDir(fcitxFolder()).entryList({ "*.bak-*" }, QDir::AllEntries), QStringList());
        QVERIFY(QFileInfo::exists(fcitxFolder() + "/chordlet_wubi86.schema.yaml"));
        QCOMPARE(m_frontEnds.redeploys, QList<FrontEnd>());
    }

    void refusedRedeployIsSaid()
    {
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        m_frontEnds.refusal = QStringLiteral("fcitx5 没有接受重新部署的请求");
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        setup.setListener(&m_listener);
        setup.clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        QVERIFY(m_listener.errors.first().contains(m_frontEnds.refusal));
    }

    void missingSchemaFilesAreSaid()
    {
        m_frontEnds.isInstalled = { true, false };
        QVERIFY(QFile::remove(m_schemas + "/chordlet_letters.schema.yaml"));
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        setup.setListener(&m_listener);
        QVERIFY(!setup.display().installEnabled);
        setup.clickInstall();
        QCOMPARE(m_listener.errors.size(), 1);
        QVERIFY(m_listener.errors.first().contains(m_schemas));
        QVERIFY(!QFileInfo::exists(fcitxFolder()));
    }

    // Enabled: every chord schema in the deployed schema list and built.
    void enabledWhenDeployed()
    {
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        QVERIFY(!setup.states().front().enabled);
        deployIn(fcitxFolder());
        setup.refresh();
        QVERIFY(setup.states().front().enabled);
        QVERIFY(setup.display().enabled);
        QCOMPARE(setup.display().statusText.section(u'\n', 0, 0),
            QStringLiteral("fcitx5-rime：已安装，正在运行；双打方案已启用"));
        QVERIFY(QFile::remove(fcitxFolder() + "/build/chordlet_wubi86.schema.yaml"));
        setup.refresh();
        QVERIFY(!setup.states().front().enabled);
    }

    // A deploy that ended after the request but left the schemas unbuilt (fcitx5-rime's own
    // deploy at its start reading the old schema list) is asked for again; at most three times.
    void unbuiltAfterTheDeployIsAskedAgain()
    {
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        setup.clickInstall();
        QCOMPARE(m_frontEnds.redeploys.size(), 1);
        setup.refresh(); // no deploy has ended since
        QCOMPARE(m_frontEnds.redeploys.size(), 1);
        const qint64 asked = m_clock.nowUtc().toSecsSinceEpoch();
        write(fcitxFolder() + "/user.yaml",
            "var:\n  last_build_time: " + QByteArray::number(asked + 5) + '\n');
        for (int look = 0; look < 5; ++look)
            setup.refresh();
        QCOMPARE(m_frontEnds.redeploys.size(), 2);
        m_clock.advance(60000);
        write(fcitxFolder() + "/user.yaml",
            "var:\n  last_build_time: " + QByteArray::number(asked + 70) + '\n');
        deployIn(fcitxFolder());
        setup.refresh();
        QCOMPARE(m_frontEnds.redeploys.size(), 2);
        QVERIFY(setup.display().enabled);
        QVERIFY(!setup.display().awaitingDeploy);
    }

    // After the redeploy is asked for, the window looks again until the schemas are built, and
    // gives up after DeployChecks looks.
    void awaitsTheDeployUntilBuilt_data()
    {
        QTest::addColumn<bool>("built");
        QTest::newRow("built") << true;
        QTest::newRow("never built") << false;
    }

    void awaitsTheDeployUntilBuilt()
    {
        QFETCH(bool, built);
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.isRunning = { true, false };
        RimeSetup setup(m_frontEnds, m_schemas, m_clock);
        QVERIFY(!setup.display().awaitingDeploy);
        setup.clickInstall();
        QVERIFY(setup.display().awaitingDeploy);
        QVERIFY(setup.display().statusText.contains(QStringLiteral("正在部署双打方案")));
        if (built)
            deployIn(fcitxFolder());
        for (int look = 1; look < RimeSetup::DeployChecks && !built; ++look) {
            setup.refresh();
            QVERIFY(setup.display().awaitingDeploy);
        }
        setup.refresh();
        QVERIFY(!setup.display().awaitingDeploy);
        QCOMPARE(setup.display().enabled, built);
        QVERIFY(setup.display().statusText.contains(
            built ? QStringLiteral("已启用") : QStringLiteral("还没有启用")));
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::RimeSetupTest)
#include "tst_rimesetup.moc"
