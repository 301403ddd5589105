// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/tablewriter.h"

#include "platform/gbk.h"

#include <array>
#include <charconv>

namespace codetables {

namespace {

    // Empty when the table holds its entries; otherwise the message names LastIndex and
    // entryCount, and tableText stops before indexing any list.
    QString lastIndexProblem(const CodeTable& table, bool withSums)
    {
        if (!table.holdsItsEntries(withSums))
            return QStringLiteral("编码库前后不一致: 最后序号 %1 超出了它的 %2 个条目")
                .arg(table.LastIndex)
                .arg(table.entryCount());
        return {};
    }

    // `index` is the entry's position in the lists, counting deleted entries before it.
    QString fieldProblem(qsizetype index)
    {
        return QStringLiteral("第 %1 条含有 \":\" 或换行符, 编码文件的一栏里容不下它们").arg(index);
    }

    // Copies `field` to `out` and says whether it is free of the characters that would cut it.
    bool copyField(QStringView field, char16_t*& out)
    {
        // The field is copied whole even when a ":" or CR turns up, since the buffer was sized for
        // it; the caller checks the result after the line is written.
        bool clean = true;
        for (const QChar c : field) {
            const char16_t unit = c.unicode();
            clean &= unit != u':' && unit != u'\r';
            *out++ = unit;
        }
        return clean;
    }

    void copyNumber(qint32 value, char16_t*& out)
    {
        // Twelve places are enough: the longest qint32, "-2147483648", has eleven characters.
        // to_chars writes no terminator, so the copy stops at the returned end.
        std::array<char, 12> digits {};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        for (const char* digit = digits.data(); digit != end; ++digit)
            *out++ = char16_t(*digit);
    }

    // The lines of the entries that are not deleted, written into one buffer sized beforehand:
    // a save of a full table builds 80,000 lines. `extra` writes what follows the text of entry
    // i, at most `extraLength` characters.
    template <typename Extra>
    TableText tableText(const CodeTable& table, bool withSums, qsizetype extraLength, Extra extra)
    {
        if (const QString problem = lastIndexProblem(table, withSums); !problem.isEmpty())
            return platform::Failure { problem };
        QString result;
        const qsizetype entries = table.entryCount();
        qsizetype length = 0;
        // Each line needs code, text, extra, ":" and CR LF: "|ab|:字\r\n" is 4 + 1 + 0 + 3 = 8.
        // Deleted entries are counted too, so this is an upper bound that the truncate below
        // trims.
        for (qsizetype i = 0; i < entries; ++i)
            length += table.Codes[i].size() + table.Texts[i].size() + extraLength + 3;
        result.resize(length);
        // Writes go straight into the string's buffer through this pointer.
        char16_t* const begin = reinterpret_cast<char16_t*>(result.data());
        char16_t* out = begin;
        for (qsizetype i = 0; i < entries; ++i) {
            const QString& code = table.Codes[i];
            // An empty code marks a deleted entry, which the text leaves out.
            if (code.isEmpty())
                continue;
            bool clean = copyField(code, out);
            *out++ = u':';
            clean &= copyField(table.Texts[i], out);
            extra(out, i);
            *out++ = u'\r';
            *out++ = u'\n';
            // Any entry holding a ":" or CR stops the save, and the partly written text is
            // dropped.
            if (!clean)
                return platform::Failure { fieldProblem(i) };
        }
        // Cuts off the room that was reserved for deleted entries and for sums shorter than twelve
        // characters.
        result.truncate(out - begin);
        return result;
    }

    // The first character of `text` that GBK cannot encode, as "X (U+XXXX)".
    QString firstUnencodable(QStringView text)
    {
        for (qsizetype i = 0; i < text.size();) {
            // A pair is taken only when a high surrogate is followed by a low one; a lone
            // surrogate is checked as one unit.
            const bool pair
                = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            const QStringView character = text.sliced(i, pair ? 2 : 1);
            if (!platform::canEncodeGbk(character)) {
                const char32_t point = pair ? QChar::surrogateToUcs4(character[0], character[1])
                                            : character[0].unicode();
                // A lone surrogate is shown only by its number, "(U+D800)"; a character that can
                // be shown comes first, as in "😀 (U+1F600)". Only the number part is upper-cased.
                const QString shown
                    = character[0].isSurrogate() && !pair ? QString() : character.toString() + u' ';
                return shown
                    + QStringLiteral("(U+%1)")
                          .arg(quint32(point), 4, 16, QLatin1Char('0'))
                          .toUpper();
            }
            i += character.size();
        }
        return {};
    }

} // namespace

TableText shuangpinTableText(const CodeTable& table)
{
    // Shuangpin lines have nothing after the text, so no room is added.
    return tableText(table, false, 0, [](char16_t*&, qsizetype) {});
}

TableText fiveStrokeTableText(const CodeTable& table)
{
    // Twelve: one ":" and at most eleven characters of a qint32 in decimal.
    return tableText(table, true, 12, [&table](char16_t*& out, qsizetype i) {
        *out++ = u':';
        copyNumber(table.AnsiSums[i], out);
    });
}

TableBytes encodeTableText(const CodeTable& table, const QString& text)
{
    // The whole text is encoded at once; the search below runs only when that fails.
    if (auto bytes = platform::encodeGbk(text))
        return std::move(*bytes);
    // The slow way, only to name the entry for the message.
    const qsizetype entries = table.entryCount();
    // Entries are walked in order, so the message names the first bad entry; deleted entries were
    // not written, so they are skipped.
    for (qsizetype i = 0; i < entries; ++i) {
        if (table.Codes[i].isEmpty())
            continue;
        for (const QString* field : { &table.Codes[i], &table.Texts[i] }) {
            const QString character = firstUnencodable(*field);
            if (!character.isEmpty()) {
                return platform::Failure {
                    QStringLiteral("第 %2 条中的字符 %1 没有 GBK 编码").arg(character).arg(i)
                };
            }
        }
    }
    // Reached when no kept entry's code or text shows a character that GBK cannot encode.
    return platform::Failure { QStringLiteral("编码库中有字符没有 GBK 编码") };
}

} // namespace codetables
