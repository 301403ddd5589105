// SPDX-License-Identifier: GPL-3.0-or-later
// The front ends as the system has them: the session's choice of input method, and `ibus restart`
// run beside the program, played by a script of the test's own in place of the ibus command.
#include "ime/system/systemfrontends.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace ime {

class SystemFrontEndsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_bin;
    QByteArray m_path;

    // An `ibus` of the test's own, first in PATH: it notes that it started, then runs `body`.
    void playIBus(const QByteArray& body)
    {
        QFile script(m_bin.filePath(QStringLiteral("ibus")));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/started\"\n" + body + '\n');
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile::remove(m_bin.filePath(QStringLiteral("started")));
    }

    [[nodiscard]] bool started() const
    {
        return QFileInfo::exists(m_bin.filePath(QStringLiteral("started")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bin.isValid());
        m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    // The restart runs beside the program: redeploy returns while it runs, and says when it ends.
    void restartEndsAndIsSaid_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("failed");
        QTest::newRow("restarted") << QByteArray("exit 0") << false;
        QTest::newRow("refused") << QByteArray("exit 1") << true;
    }

    void restartEndsAndIsSaid()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, failed);
        playIBus("read line\n" + body);
        SystemFrontEnds frontEnds;
        int calls = 0;
        QString problem;
        QCOMPARE(frontEnds.redeploy(FrontEnd::IBus,
                     [&](const QString& said) {
                         ++calls;
                         problem = said;
                     }),
            QString());
        // It waits for a line that never comes until it is cancelled or the test ends: the call
        // came back while the command still ran.
        QTRY_VERIFY(started());
        QCOMPARE(calls, 0);
        frontEnds.cancelRedeploy(FrontEnd::IBus);
        playIBus(body);
        QCOMPARE(frontEnds.redeploy(FrontEnd::IBus,
                     [&](const QString& said) {
                         ++calls;
                         problem = said;
                     }),
            QString());
        QTRY_COMPARE(calls, 1);
        QCOMPARE(problem.isEmpty(), !failed);
        if (failed)
            QVERIFY(problem.contains(QStringLiteral("部署")));
    }

    // A command that never ends is given up: killed, and nothing is said of it afterwards.
    void cancelledRestartIsKilledAndSaysNothing()
    {
        playIBus("exec sleep 600");
        SystemFrontEnds frontEnds;
        bool heard = false;
        QCOMPARE(
            frontEnds.redeploy(FrontEnd::IBus, [&](const QString&) { heard = true; }), QString());
        QTRY_VERIFY(started());
        frontEnds.cancelRedeploy(FrontEnd::IBus);
        QCoreApplication::processEvents();
        QVERIFY(!heard);
    }

    void noIBusCommandIsSaid()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(m_bin.path() + QStringLiteral("/none")));
        SystemFrontEnds frontEnds;
        QString problem;
        bool heard = false;
        QCOMPARE(frontEnds.redeploy(FrontEnd::IBus,
                     [&](const QString& said) {
                         heard = true;
                         problem = said;
                     }),
            QString());
        qputenv("PATH", path);
        QTRY_VERIFY(heard);
        QVERIFY(problem.contains(QStringLiteral("无法运行 ibus")));
    }

    void chosenFollowsTheSessionsInputMethod_data()
    {
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("gtk");
        QTest::addColumn<QString>("xmodifiers");
        QTest::addColumn<bool>("fcitx");
        QTest::addColumn<bool>("ibus");
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << false << false;
        QTest::newRow("fcitx5 through im-config") << "fcitx"
                                                  << "fcitx"
                                                  << "@im=fcitx" << true << false;
        QTest::newRow("ibus for GTK only") << ""
                                           << "ibus"
                                           << "" << false << true;
        QTest::newRow("X input method alone") << ""
                                              << ""
                                              << "@im=ibus" << false << true;
    }

    void chosenFollowsTheSessionsInputMethod()
    {
        QFETCH(QString, qt);
        QFETCH(QString, gtk);
        QFETCH(QString, xmodifiers);
        qputenv("QT_IM_MODULE", qt.toUtf8());
        qputenv("GTK_IM_MODULE", gtk.toUtf8());
        qputenv("XMODIFIERS", xmodifiers.toUtf8());
        const SystemFrontEnds frontEnds;
        QTEST(frontEnds.chosen(FrontEnd::Fcitx5), "fcitx");
        QTEST(frontEnds.chosen(FrontEnd::IBus), "ibus");
    }
};

} // namespace ime

QTEST_GUILESS_MAIN(ime::SystemFrontEndsTest)
#include "tst_systemfrontends.moc"
