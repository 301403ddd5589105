// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolder.h"
#include "platform/randomsource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void resolvesNamesWhateverTheirCase_data()
    {
        // clang-format off
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << "code/SpellCode.txt" << "code/SpellCode.txt";
        QTest::newRow("other case") << "CODE/spellcode.TXT" << "code/SpellCode.txt";
        // Backslashes count as separators, and each part is matched to what is on disk whatever
        // its case. The result therefore carries the disk's own spelling, code/FIVECODE.TXT.
        QTest::newRow("backslashes") << "Code\\fiveCode.txt" << "code/FIVECODE.TXT";
        QTest::newRow("Chinese folder") << "练习文件\\双手并击" << "练习文件/双手并击";
        // Where no entry matches a part, that part and the rest are kept as given, so a path to a
        // file not made yet still resolves.
        QTest::newRow("missing file keeps its name") << "code/New.txt" << "code/New.txt";
        QTest::newRow("missing folder keeps its name") << "Voice/a.wav" << "Voice/a.wav";
        // clang-format on
    }
    void resolvesNamesWhateverTheirCase()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("code")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("练习文件/双手并击")));
        // The files are created empty, only so that their names exist on disk to be matched.
        for (const char* name : { "code/SpellCode.txt", "code/FIVECODE.TXT" }) {
            QFile file(root.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(platform::resolveBelow(root.path(), relative),
            root.path() + QLatin1Char('/') + expected);
    }

    void rootFolderGetsNoDoubleSeparator()
    {
        // Joining below "/" must not give "//", since the root already ends in the separator.
        QCOMPARE(
            platform::resolveBelow(QStringLiteral("/"), QStringLiteral("no-such-folder-here/x")),
            QStringLiteral("/no-such-folder-here/x"));
    }

    void randomNumbersStayInTheUnitInterval()
    {
        platform::TimeOfDayRandom random;
        double lowest = 1.0, highest = 0.0;
        for (int i = 0; i < 10000; ++i) {
            const double value = random.next();
            QVERIFY(value >= 0.0 && value < 1.0);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // Over 10000 uniform draws, missing both ends by 0.01 is all but impossible, so these
        // checks catch a generator stuck in a narrow range.
        QVERIFY(lowest < 0.01);
        QVERIFY(highest > 0.99);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
