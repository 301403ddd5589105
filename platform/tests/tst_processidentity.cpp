// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a process still runs, told apart from a later process that was given its id.
#include "platform/processidentity.h"

#include <QProcess>
#include <QTest>

using platform::ProcessIdentity;

namespace {

// The token of `process` with one of its parts (0 boot, 1 id space, 2 start) replaced.
QString withPart(const ProcessIdentity& process, int part, const QString& value)
{
    QStringList parts = process.startToken.split(u'/');
    parts[part] = value;
    return parts.join(u'/');
}

} // namespace

class TestProcessIdentity : public QObject {
    Q_OBJECT
private slots:
    void thisProcessRuns()
    {
        const ProcessIdentity self = platform::thisProcess();
        QCOMPARE(self.id, QCoreApplication::applicationPid());
#ifdef Q_OS_LINUX
        QCOMPARE(self.startToken.split(u'/').size(), 3);
#endif
        QVERIFY(platform::stillRunning(self));
        QCOMPARE(platform::runningProcess(self.id), self);
    }

    // A process that ended is no longer running, though its id may be given again.
    void aProcessThatEndedRunsNoMore()
    {
        QProcess child;
        child.start(QStringLiteral("sleep"), { QStringLiteral("600") });
        QVERIFY(child.waitForStarted());
        const std::optional<ProcessIdentity> running = platform::runningProcess(child.processId());
        QVERIFY(running);
        QVERIFY(platform::stillRunning(*running));
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(!platform::stillRunning(*running));
        QVERIFY(!platform::runningProcess(running->id));
    }

#ifdef Q_OS_LINUX
    // This process's id with another token: what each part says.
    void whatTheTokenTells_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("running");
        QTest::newRow("started at another moment: its id given again") << 2 << "1" << false;
        QTest::newRow("before the machine started again") << 0 << "another-boot" << false;
        QTest::newRow("an id of another id space: cannot tell") << 1 << "pid:[1]" << true;
    }
    void whatTheTokenTells()
    {
        QFETCH(int, part);
        QFETCH(QString, value);
        QFETCH(bool, running);
        const ProcessIdentity self = platform::thisProcess();
        QCOMPARE(platform::stillRunning({ self.id, withPart(self, part, value) }), running);
    }
#endif

    void withoutAToken_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("running");
        QTest::newRow("an id in use") << QCoreApplication::applicationPid() << true;
        QTest::newRow("no id") << qint64(0) << false;
        QTest::newRow("a negative id") << qint64(-5) << false;
        QTest::newRow("an id beyond any process") << (qint64(1) << 40) << false;
    }
    void withoutAToken()
    {
        QFETCH(qint64, id);
        QFETCH(bool, running);
        QCOMPARE(platform::stillRunning({ id, {} }), running);
    }
};

QTEST_GUILESS_MAIN(TestProcessIdentity)
#include "tst_processidentity.moc"
