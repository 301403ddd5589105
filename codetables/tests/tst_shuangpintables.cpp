// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped shuangpin table against Rime's spelling rules of its scheme: for every character,
// each of its readings (tests/data/spellreadings.txt, written by tools/make_code_tables.py from
// the same readings as the tables) has its code in the table, and every code of the table is a
// spelling Rime's speller of double_pinyin[_<id>] gives one of its readings.

#include "platform/gbk.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The speller's algebra of a Rime schema, as librime applies it to the spellings of a syllable:
// xform replaces a spelling the rule changes, derive adds it beside the old one, erase drops a
// spelling the pattern matches whole, xlit maps letter by letter.
class RimeAlgebra {
public:
    static RimeAlgebra fromSchema(const QString& path)
    {
        RimeAlgebra algebra;
        bool inSpeller = false, inAlgebra = false;
        for (const QString& line : QString::fromUtf8(readFile(path)).split(u'\n')) {
            if (!line.startsWith(u' ') && !line.isEmpty())
                inSpeller = line.startsWith(QLatin1String("speller:"));
            if (!inSpeller)
                continue;
            if (line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("   ")))
                inAlgebra = line.section(u'#', 0, 0).trimmed() == QLatin1String("algebra:");
            else if (inAlgebra && line.trimmed().startsWith(QLatin1String("- ")))
                algebra.m_rules << line.trimmed().mid(2).section(QLatin1String("  #"), 0, 0);
        }
        return algebra;
    }

    [[nodiscard]] bool empty() const { return m_rules.isEmpty(); }

    [[nodiscard]] QSet<QString> spellings(const QString& syllable) const
    {
        QStringList now { syllable };
        for (const QString& rule : m_rules) {
            const QStringList parts = rule.split(u'/');
            const QString& kind = parts.at(0);
            QStringList next;
            for (const QString& spelling : now) {
                if (kind == QLatin1String("xlit")) {
                    QString mapped = spelling;
                    for (qsizetype i = 0; i < parts.at(1).size(); ++i)
                        mapped.replace(parts.at(1).at(i), parts.at(2).at(i));
                    next << mapped;
                    continue;
                }
                const QRegularExpression pattern(parts.at(1));
                if (kind == QLatin1String("erase")) {
                    if (!pattern.match(spelling).hasMatch()
                        || pattern.match(spelling).capturedLength() != spelling.size())
                        next << spelling;
                    continue;
                }
                QString after = parts.at(2);
                for (char n = '1'; n <= '9'; ++n)
                    after.replace(QStringLiteral("$") + QChar(n), QStringLiteral("\\") + QChar(n));
                const QString changed = QString(spelling).replace(pattern, after);
                if (kind == QLatin1String("derive"))
                    next << spelling;
                next << changed;
            }
            next.removeDuplicates();
            now = next;
        }
        return QSet<QString>(now.begin(), now.end());
    }

private:
    QStringList m_rules;
};

struct Line {
    QString text;
    QStringList codes;
};

QList<Line> tableLines(const QString& path)
{
    QList<Line> lines;
    for (const QString& line : platform::decodeGbk(readFile(path)).split(QLatin1String("\r\n"))) {
        if (line.isEmpty())
            continue;
        const QString codes = line.section(u':', 0, 0);
        lines.append({ line.section(u':', 1), codes.mid(1, codes.size() - 2).split(u'|') });
    }
    return lines;
}

} // namespace

class TestShuangpinTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const QString& line :
            QString::fromUtf8(readFile(QStringLiteral(CHORDLET_READINGS))).split(u'\n')) {
            if (!line.isEmpty())
                m_readings.append({ line.section(u':', 0, 0),
                    line.section(u':', 1).split(u' ', Qt::SkipEmptyParts) });
        }
        QCOMPARE(m_readings.size(), 6763);
    }

    void matchesRimeSpeller_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("shuang"); // the codes of 双 and 拼
        QTest::addColumn<QString>("pin");
        QTest::newRow("自然码") << "SpellCode.txt"
                                << "double_pinyin"
                                << "ud"
                                << "pn";
        QTest::newRow("小鹤双拼") << "SpellCode-flypy.txt"
                                  << "double_pinyin_flypy"
                                  << "ul"
                                  << "pb";
        QTest::newRow("微软双拼") << "SpellCode-mspy.txt"
                                  << "double_pinyin_mspy"
                                  << "ud"
                                  << "pn";
        QTest::newRow("拼音加加") << "SpellCode-pyjj.txt"
                                  << "double_pinyin_pyjj"
                                  << "ih"
                                  << "pl";
        QTest::newRow("智能ABC") << "SpellCode-abc.txt"
                                 << "double_pinyin_abc"
                                 << "vt"
                                 << "pc";
    }
    void matchesRimeSpeller()
    {
        QFETCH(QString, file);
        QFETCH(QString, schema);
        QFETCH(QString, shuang);
        QFETCH(QString, pin);
        const RimeAlgebra algebra = RimeAlgebra::fromSchema(
            QStringLiteral("/usr/share/rime-data/%1.schema.yaml").arg(schema));
        QVERIFY(!algebra.empty());
        const QList<Line> lines = tableLines(QStringLiteral(CHORDLET_ASSETS_CODE_DIR "/") + file);
        QCOMPARE(lines.size(), m_readings.size());

        QHash<QString, QSet<QString>> spellings;
        QHash<QString, QStringList> byText;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto& [text, syllables] = m_readings.at(i);
            const Line& line = lines.at(i);
            QCOMPARE(line.text, text); // the same characters in the same order in every table
            byText.insert(text, line.codes);
            QSet<QString> allowed;
            for (const QString& syllable : syllables) {
                if (!spellings.contains(syllable))
                    spellings.insert(syllable, algebra.spellings(syllable));
                const QSet<QString>& ofSyllable = spellings.value(syllable);
                allowed += ofSyllable;
                const bool found = std::any_of(line.codes.begin(), line.codes.end(),
                    [&](const QString& code) { return ofSyllable.contains(code); });
                if (!found)
                    QFAIL(qPrintable(QStringLiteral("%1 %2: no code of %3 in |%4|")
                                         .arg(schema, text, syllable, line.codes.join(u'|'))));
            }
            for (const QString& code : line.codes) {
                if (!allowed.contains(code))
                    QFAIL(qPrintable(QStringLiteral("%1 %2: %3 spells none of %4")
                                         .arg(schema, text, code, syllables.join(u' '))));
            }
        }
        QVERIFY(spellings.size() > 400); // every syllable the readings use, not a sample
        QCOMPARE(byText.value(QStringLiteral("双")), QStringList { shuang });
        QCOMPARE(byText.value(QStringLiteral("拼")), QStringList { pin });
    }

private:
    QList<std::pair<QString, QStringList>> m_readings;
};

QTEST_GUILESS_MAIN(TestShuangpinTables)
#include "tst_shuangpintables.moc"
