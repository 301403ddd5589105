// The coaching options kept between sessions.
#include "keypractice/logic/coachsettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace keypractice;

class TestCoachSettings : public QObject {
    Q_OBJECT
private slots:
    void keptAndReadBack()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chordlet/chordlet.ini"));
        QCOMPARE(readCoachSettings(file), CoachSettings());
        const CoachSettings changed { true, true, 80, 1500 };
        writeCoachSettings(file, changed);
        QCOMPARE(readCoachSettings(file), changed);
    }

    void noFileKeepsNothing()
    {
        writeCoachSettings({}, { true, true, 80, 1500 });
        QCOMPARE(readCoachSettings({}), CoachSettings());
    }

    // A value edited by hand out of its range, or not a number, reads as the default.
    void valuesOutOfRangeReadAsDefaults()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("chordlet.ini"));
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[coaching]\nverdict=true\ntogether_ms=0\ntarget_ms=soon\n");
        ini.close();
        const CoachSettings read = readCoachSettings(file);
        QVERIFY(read.verdict);
        QCOMPARE(read.togetherMs, CoachSettings().togetherMs);
        QCOMPARE(read.targetMs, CoachSettings().targetMs);
    }
};

QTEST_GUILESS_MAIN(TestCoachSettings)
#include "tst_coachsettings.moc"
