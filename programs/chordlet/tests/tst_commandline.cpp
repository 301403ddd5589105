// SPDX-License-Identifier: GPL-3.0-or-later
// Chordlet's command line: what each option asks for, and the export run as a learner runs it.
#include "programs/chordlet/commandline.h"
#include "record/recorder.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using chordlet::CommandLine;
using Action = CommandLine::Action;

Q_DECLARE_METATYPE(Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("refused"); // a command line not understood
        QTest::newRow("none") << QStringList {} << Action::Practise << "" << false;
        QTest::newRow("record") << QStringList { "--record" } << Action::ShowRecord << "" << false;
        QTest::newRow("export") << QStringList { "--export-record", "/tmp/x" }
                                << Action::ExportRecord << "/tmp/x" << false;
        QTest::newRow("export, one argument")
            << QStringList { "--export-record=out" } << Action::ExportRecord << "out" << false;
        QTest::newRow("export without a folder")
            << QStringList { "--export-record" } << Action::Practise << "" << true;
        // Not the current folder, which the learner did not name.
        QTest::newRow("export to an empty folder name")
            << QStringList { "--export-record", "" } << Action::Practise << "" << true;
        QTest::newRow("export to an empty folder name, one argument")
            << QStringList { "--export-record=" } << Action::Practise << "" << true;
        QTest::newRow("unknown option")
            << QStringList { "--colour" } << Action::Practise << "" << true;
        QTest::newRow("stray argument")
            << QStringList { "file.txt" } << Action::Practise << "" << true;
        QTest::newRow("stray argument after an option")
            << QStringList { "--record", "file.txt" } << Action::Practise << "" << true;
        QTest::newRow("both") << QStringList { "--record", "--export-record", "d" }
                              << Action::Practise << "" << true;
        QTest::newRow("help") << QStringList { "--help" } << Action::ShowHelp << "" << false;
        QTest::newRow("-h") << QStringList { "-h" } << Action::ShowHelp << "" << false;
        QTest::newRow("help-all") << QStringList { "--help-all" } << Action::ShowHelpAll << ""
                                  << false;
        QTest::newRow("version") << QStringList { "--version" } << Action::ShowVersion << ""
                                 << false;
        QTest::newRow("-v") << QStringList { "-v" } << Action::ShowVersion << "" << false;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, folder);
        QFETCH(bool, refused);
        const platform::Result<CommandLine> command
            = chordlet::parseCommandLine(QStringList { QStringLiteral("chordlet") } + arguments);
        QCOMPARE(!command.ok(), refused);
        if (refused) {
            QVERIFY(!command.message().isEmpty());
            return;
        }
        QCOMPARE(command->action, action);
        QCOMPARE(command->exportFolder, folder);
    }

    // --help and --version print on the standard output, a wrong option on the error output, and
    // none of them opens a window or needs a display.
    void helpVersionAndWrongOptionsNeedNoWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<bool>("errors");
        QTest::newRow("help") << QStringList { "--help" } << 0 << "用法" << false;
        QTest::newRow("help with Qt's options")
            << QStringList { "--help-all" } << 0 << "用法" << false;
        QTest::newRow("version") << QStringList { "--version" } << 0 << "chordlet " << false;
        // Qt's own options, as Qt documents them, with one dash or two.
        QTest::newRow("-platform")
            << QStringList { "-platform", "offscreen", "--version" } << 0 << "chordlet " << false;
        QTest::newRow("-style") << QStringList { "-style", "fusion", "-reverse", "--version" } << 0
                                << "chordlet " << false;
        QTest::newRow("--style=") << QStringList { "--style=fusion", "--version" } << 0
                                  << "chordlet " << false;
        QTest::newRow("wrong option") << QStringList { "--colour" } << 2 << "" << true;
        QTest::newRow("stray argument") << QStringList { "file.txt" } << 2 << "" << true;
        // A window is asked for, and there is no display to show it on.
        QTest::newRow("window") << QStringList {} << 1 << "" << true;
    }
    void helpVersionAndWrongOptionsNeedNoWindow()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(bool, errors);
        QProcess chordlet;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        chordlet.setProcessEnvironment(environment);
        chordlet.start(QStringLiteral(CHORDLET_PROGRAM), options);
        QVERIFY(chordlet.waitForFinished(60000));
        QCOMPARE(chordlet.exitStatus(), QProcess::NormalExit);
        QCOMPARE(chordlet.exitCode(), exitCode);
        const QString output = QString::fromLocal8Bit(chordlet.readAllStandardOutput());
        if (out.isEmpty())
            QVERIFY(output.isEmpty());
        else
            QVERIFY2(output.startsWith(out), qPrintable(output));
        QCOMPARE(!chordlet.readAllStandardError().isEmpty(), errors);
    }

    void helpAllListsQtsOptions()
    {
        QProcess chordlet;
        chordlet.start(QStringLiteral(CHORDLET_PROGRAM), { QStringLiteral("--help-all") });
        QVERIFY(chordlet.waitForFinished(60000));
        QCOMPARE(chordlet.exitCode(), 0);
        const QString help = QString::fromLocal8Bit(chordlet.readAllStandardOutput());
        for (const char* option :
            { "--record", "--export-record <DIR>", "--platform", "--qwindowtitle" })
            QVERIFY2(help.contains(QLatin1String(option)), qPrintable(help));
    }

    void exportsWithoutAWindow()
    {
        record::testing::RecordFolder folder;
        {
            record::RunRecorder recorder(&folder.newSession(), folder.ticks);
            recorder.startRun({});
            recorder.addStroke({});
            recorder.endRun({});
            folder.session->recordKeyboardCheck({ { { 'J', 'K' }, { 'J', 'K' }, true } });
        }
        folder.session.reset();
        QProcess chordlet;
        chordlet.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        // No display at all: the export must not need one.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        chordlet.setProcessEnvironment(environment);
        const QString out = folder.root() + QStringLiteral("/export");
        chordlet.start(
            QStringLiteral(CHORDLET_PROGRAM), { QStringLiteral("--export-record"), out });
        QVERIFY(chordlet.waitForFinished(60000));
        QCOMPARE(chordlet.exitCode(), 0);
        QFile runs(out + QStringLiteral("/runs.csv"));
        QVERIFY(runs.open(QIODevice::ReadOnly));
        QCOMPARE(runs.readAll().count('\n'), 2); // the header and the one run
        QVERIFY(QFile::exists(out + QStringLiteral("/strokes.csv")));
        QFile checks(out + QStringLiteral("/keyboard_checks.csv"));
        QVERIFY(checks.open(QIODevice::ReadOnly));
        QCOMPARE(checks.readAll().count('\n'), 2); // the header and the check's one combination
    }

    // A record that an earlier version wrote, read-only, is exported as a learner reads it, and
    // stays as it was.
    void anEarlierRecordIsExported()
    {
        record::testing::RecordFolder folder;
        const QString path = folder.recordPath();
        QVERIFY(record::testing::loadDump(path, QStringLiteral(RECORD_TEST_DATA "/record-v2.sql")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QString marked = QFileInfo(path).path();
        const auto permissions = QFile::permissions(marked);
        QVERIFY(QFile::setPermissions(marked, QFile::ReadOwner | QFile::ExeOwner));
        QProcess chordlet;
        const QString out = folder.root() + QStringLiteral("/export");
        chordlet.start(
            QStringLiteral(CHORDLET_PROGRAM), { QStringLiteral("--export-record"), out });
        const bool finished = chordlet.waitForFinished(60000);
        QVERIFY(QFile::setPermissions(marked, permissions));
        QVERIFY(finished);
        QCOMPARE(chordlet.readAllStandardError(), QByteArray());
        QCOMPARE(chordlet.exitCode(), 0);
        QFile runs(out + QStringLiteral("/runs.csv"));
        QVERIFY(runs.open(QIODevice::ReadOnly));
        QCOMPARE(runs.readAll().count('\n'), 7); // the header and the six runs
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void aFailedExportSaysWhyAndFails()
    {
        record::testing::RecordFolder folder;
        QFile blocker(folder.root() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess chordlet;
        chordlet.start(QStringLiteral(CHORDLET_PROGRAM),
            { QStringLiteral("--export-record"), blocker.fileName() + QStringLiteral("/out") });
        QVERIFY(chordlet.waitForFinished(60000));
        QCOMPARE(chordlet.exitCode(), 1);
        QVERIFY(chordlet.readAllStandardError().contains(blocker.fileName().toLocal8Bit()));
    }

    void anUnknownOptionIsRefused()
    {
        QProcess chordlet;
        chordlet.start(QStringLiteral(CHORDLET_PROGRAM), { QStringLiteral("--colour") });
        QVERIFY(chordlet.waitForFinished(60000));
        QCOMPARE(chordlet.exitCode(), 2);
        QVERIFY(chordlet.readAllStandardError().contains("colour"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
