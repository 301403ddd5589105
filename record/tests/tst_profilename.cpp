// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a profile as the record keeps it: one line of printable text, bounded.
#include "record/profilename.h"

#include <QTest>

// Checks record::profileName with one row per case, pairing a name as typed with the name the
// record keeps. The single test function compares the two for each row. The rows cover control and
// line-break characters becoming spaces, bidirectional controls dropped outright, spaces trimmed
// and collapsed, and a cut at MaxProfileNameLength counted in characters.
class TestProfileName : public QObject {
    Q_OBJECT
private slots:
    void oneLineOfPrintableText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("plain") << QStringLiteral("笔记本键盘") << QStringLiteral("笔记本键盘");
        QTest::newRow("tabs and line breaks")
            << QStringLiteral("台式\t机\r\n键盘\u2028家") << QStringLiteral("台式 机 键盘 家");
        QTest::newRow("other control characters")
            << QStringLiteral("a\u0007b\u001bc\u0085d") << QStringLiteral("a b c d");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202egnp.exe\u202c 键盘") << QStringLiteral("gnp.exe 键盘");
        QTest::newRow("embeddings, isolates and marks")
            << QStringLiteral("\u202ba\u2067b\u2069\u200fc\u061c") << QStringLiteral("abc");
        QTest::newRow("spaces at the ends and runs of them")
            << QStringLiteral("  a \t  b  ") << QStringLiteral("a b");
        QTest::newRow("nothing but spaces") << QStringLiteral(" \t\n") << QString();
        QTest::newRow("too long") << QString(40, u'x') << QString(MaxLength, u'x');
        const QString wide = QStringLiteral("\U00020000");
        // A character outside the BMP takes two UTF-16 units but counts once toward the limit, so
        // 40 of them are cut to MaxLength characters, not MaxLength units.
        QTest::newRow("wide characters count once")
            << wide.repeated(40) << wide.repeated(MaxLength);
        // The first MaxLength characters end in the space, and that trailing space is trimmed,
        // which leaves one character under the limit.
        QTest::newRow("no space left hanging at the cut")
            << QString(MaxLength - 1, u'x') + QStringLiteral(" yz") << QString(MaxLength - 1, u'x');
    }
    void oneLineOfPrintableText()
    {
        QFETCH(QString, typed);
        QTEST(record::profileName(typed), "kept");
    }

private:
    static constexpr qsizetype MaxLength = record::MaxProfileNameLength;
};

QTEST_GUILESS_MAIN(TestProfileName)
#include "tst_profilename.moc"
