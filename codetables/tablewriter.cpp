#include "codetables/tablewriter.h"

#include "codetables/gbk.h"

namespace codetables {

namespace {

    constexpr QStringView lineEnd = u"\r\n";

    QString lastIndexProblem(const CodeTable& table, qsizetype listSize)
    {
        if (table.LastIndex < -1 || table.LastIndex >= listSize)
            return QStringLiteral("The table is inconsistent: its last index %1 lies beyond its "
                                  "%2 entries")
                .arg(table.LastIndex)
                .arg(listSize);
        return {};
    }

    QString fieldProblem(QStringView field, qsizetype index)
    {
        if (field.contains(u':') || field.contains(u'\r'))
            return QStringLiteral("Entry %1 holds a \":\" or a line end, which a code file cannot "
                                  "keep in a field")
                .arg(index);
        return {};
    }

    // Builds the lines of the entries that are not deleted; `extra` appends the fields after the
    // text of entry i.
    template <typename Extra>
    TableText tableText(
        const CodeTable& table, qsizetype listSize, qsizetype extraLength, Extra extra)
    {
        TableText result;
        result.problem = lastIndexProblem(table, listSize);
        if (!result.problem.isEmpty())
            return result;
        qsizetype length = 0;
        for (qsizetype i = 0; i <= table.LastIndex; ++i)
            length += table.Codes[i].size() + table.Texts[i].size() + extraLength + 3;
        result.text.reserve(length);
        for (qsizetype i = 0; i <= table.LastIndex; ++i) {
            const QString& code = table.Codes[i];
            if (code.isEmpty())
                continue;
            const QString& text = table.Texts[i];
            result.problem = fieldProblem(code, i);
            if (result.problem.isEmpty())
                result.problem = fieldProblem(text, i);
            if (!result.problem.isEmpty()) {
                result.text.clear();
                return result;
            }
            result.text += code;
            result.text += u':';
            result.text += text;
            extra(result.text, i);
            result.text += lineEnd;
        }
        return result;
    }

    // The first character of `text` that GBK cannot encode, as "X (U+XXXX)".
    QString firstUnencodable(QStringView text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const bool pair
                = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            const QStringView character = text.sliced(i, pair ? 2 : 1);
            if (!canEncodeGbk(character)) {
                const char32_t point = pair ? QChar::surrogateToUcs4(character[0], character[1])
                                            : character[0].unicode();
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

TableText spellTableText(const CodeTable& table)
{
    const qsizetype listSize = std::min(table.Texts.size(), table.Codes.size());
    return tableText(table, listSize, 0, [](QString&, qsizetype) {});
}

TableText fiveTableText(const CodeTable& table)
{
    const qsizetype listSize
        = std::min({ table.Texts.size(), table.Codes.size(), table.AnsiSums.size() });
    return tableText(table, listSize, 12, [&table](QString& text, qsizetype i) {
        text += u':';
        text += QString::number(table.AnsiSums[i]);
    });
}

TableBytes encodeTableText(const CodeTable& table, const TableText& text)
{
    TableBytes result;
    if (auto bytes = encodeGbk(text.text)) {
        result.bytes = std::move(*bytes);
        return result;
    }
    // The slow way, only to name the entry for the message.
    for (qsizetype i = 0; i <= table.LastIndex; ++i) {
        if (table.Codes[i].isEmpty())
            continue;
        for (const QString* field : { &table.Codes[i], &table.Texts[i] }) {
            const QString character = firstUnencodable(*field);
            if (!character.isEmpty()) {
                result.problem = QStringLiteral("The character %1 in entry %2 has no GBK code")
                                     .arg(character)
                                     .arg(i);
                return result;
            }
        }
    }
    result.problem = QStringLiteral("The table holds a character that has no GBK code");
    return result;
}

} // namespace codetables
