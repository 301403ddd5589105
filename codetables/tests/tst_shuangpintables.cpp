// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped shuangpin table of every scheme of schemes.json against Rime's spelling rules of its
// scheme: for every character, each of its readings (tests/data/spellreadings.txt, written by
// tools/make_code_tables.py from the same readings as the tables) has its code in the table, and
// every code of the table is a spelling that Rime's speller of the scheme (its rime.base,
// double_pinyin[_<id>]) gives one of its readings.

#include "codetables/testing/schemetable.h"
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

    // Every scheme of the table (schemes.json): its table file, its Rime schema and the codes its
    // examples give.
    void matchesRimeSpeller_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QVariantMap>("examples");
        const QJsonArray schemes = schemesOfTable();
        QVERIFY(!schemes.isEmpty());
        for (const QJsonValue& scheme : schemes) {
            const QVariantMap examples
                = scheme.toObject().value(QStringLiteral("examples")).toObject().toVariantMap();
            QTest::newRow(qPrintable(schemeField(scheme, QStringLiteral("name"))))
                << schemeField(scheme, QStringLiteral("table"))
                << schemeField(scheme, QStringLiteral("rime.base")) << examples;
        }
    }
    void matchesRimeSpeller()
    {
        QFETCH(QString, file);
        QFETCH(QString, schema);
        QFETCH(QVariantMap, examples);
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
        QVERIFY(!examples.isEmpty());
        for (auto example = examples.cbegin(); example != examples.cend(); ++example)
            QCOMPARE(byText.value(example.key()), QStringList { example.value().toString() });
    }

private:
    QList<std::pair<QString, QStringList>> m_readings;
};

QTEST_GUILESS_MAIN(TestShuangpinTables)
#include "tst_shuangpintables.moc"
