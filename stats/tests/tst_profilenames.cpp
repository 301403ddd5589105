// SPDX-License-Identifier: GPL-3.0-or-later
// The names a profile may take.
#include "stats/logic/profilenames.h"

#include <QTest>

using namespace stats;

// Each row gives a name, the id of the profile it would belong to (0 for a new profile) and the
// problem text expected, with an empty text meaning the name is accepted.
class TestProfileNames : public QObject {
    Q_OBJECT
private slots:
    void profileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("self");
        QTest::addColumn<QString>("problem");
        const QString taken = QStringLiteral("已有名为\"笔记本\"的档案,请换一个名字.");
        const QString empty = QStringLiteral("档案名不能为空,请输入一个名字.");
        QTest::newRow("a new name") << "台式机" << qint64(0) << "";
        QTest::newRow("empty") << "" << qint64(0) << empty;
        // Spaces and tabs alone count as empty, so the name is trimmed before it is judged.
        QTest::newRow("only spaces") << "  \t" << qint64(0) << empty;
        QTest::newRow("taken") << "笔记本" << qint64(0) << taken;
        // " 笔记本 " still clashes: trimming comes before the comparison with the names already
        // there.
        QTest::newRow("taken, with spaces around") << " 笔记本 " << qint64(0) << taken;
        QTest::newRow("taken by another profile") << "笔记本" << qint64(1) << taken;
        // Profile 2 already holds 笔记本, so keeping its own name is no clash, while profile 1 (the
        // row above) is refused it.
        QTest::newRow("a profile keeps its own name") << "笔记本" << qint64(2) << "";
        QTest::newRow("a renamed profile") << "家里" << qint64(2) << "";
    }
    void profileNames()
    {
        QFETCH(QString, name);
        QFETCH(qint64, self);
        QFETCH(QString, problem);
        // Two profiles with ids 1 and 2; the self ids in the rows refer to these.
        const QList<record::Profile> profiles { { 1, QStringLiteral("默认") },
            { 2, QStringLiteral("笔记本") } };
        QCOMPARE(profileNameProblem(name, profiles, self), problem);
    }
};

QTEST_GUILESS_MAIN(TestProfileNames)
#include "tst_profilenames.moc"
