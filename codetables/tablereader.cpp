#include "codetables/tablereader.h"

#include "codetables/codelines.h"

#include <algorithm>

namespace codetables {

namespace {

    // Room from the start for as many entries as the text can hold, so that a load never grows
    // its lists: no more than its lines, nor than its colons allow, since an entry needs one
    // colon for each field after the first.
    qsizetype roomFor(QStringView text, qsizetype fields)
    {
        return std::min(text.count(u'\r') + 1, text.count(u':') / (fields - 1));
    }

    // Every load starts from an empty table of its kind: nothing of an earlier load of another
    // kind (the five-stroke sums or block index) stays behind.
    void startFill(CodeTable& table, CodeKind kind, qsizetype room)
    {
        table.Texts.clear();
        table.Codes.clear();
        table.Texts.reserve(room);
        table.Codes.reserve(room);
        table.LastIndex = -1;
        table.AnsiSums.clear();
        table.Blocks.fill(CodeBlock {});
        table.BlockCount = 0;
        table.kind = kind;
        table.complete = true;
    }

    void append(CodeTable& table, const LineFields& fields)
    {
        table.Codes.append(fields.field[0].toString());
        table.Texts.append(fields.field[1].toString());
    }

    void finishFill(CodeTable& table, FillResult& result)
    {
        table.LastIndex = static_cast<qint32>(table.Texts.size() - 1);
        result.entries = table.Texts.size();
        table.complete = result.failure.isEmpty();
    }

    // Closes the block index after the last entry read: BlockCount is the number of blocks begun
    // and the closing record holds the last entry's index and sum.
    void closeBlocks(CodeTable& table, qint16 blocksBegun, qint32 lastSum)
    {
        table.BlockCount = blocksBegun;
        table.Blocks[blocksBegun] = CodeBlock { lastSum, table.LastIndex };
    }

} // namespace

FillResult fillShuangpinTable(CodeTable& table, QStringView text)
{
    FillResult result;
    startFill(table, CodeKind::Shuangpin, roomFor(text, 2));
    LineReader lines(text);
    while (const auto line = lines.next()) {
        const LineFields fields = cutFields(*line);
        if (fields.count >= 2)
            append(table, fields);
    }
    finishFill(table, result);
    return result;
}

FillResult fillFiveStrokeTable(CodeTable& table, QStringView text, FiveStrokeForm form)
{
    FillResult result;
    const bool blocks = form == FiveStrokeForm::Blocks;
    const qsizetype room
        = blocks ? std::min<qsizetype>(roomFor(text, 3), MaxBlockEntries) : roomFor(text, 3);
    startFill(table, CodeKind::FiveStroke, room);
    if (!blocks)
        table.AnsiSums.reserve(room);
    qint16 blocksBegun = 0;
    qint32 lastSum = 0;

    LineReader lines(text);
    while (const auto line = lines.next()) {
        const LineFields fields = cutFields(*line);
        if (fields.count < 3)
            continue;
        const std::optional<qint32> sum = readSumField(fields.field[2]);
        if (!sum) {
            result.failure = QStringLiteral("Overflow: the number in the third field of line %1 "
                                            "lies outside the 32-bit range")
                                 .arg(lines.lineNumber());
            break;
        }
        const qsizetype index = table.Texts.size();
        if (blocks) {
            if (index == MaxBlockEntries) {
                result.failure = QStringLiteral("Too many entries: the table holds at most %1")
                                     .arg(MaxBlockEntries);
                break;
            }
            if (index % BlockSize == 0)
                table.Blocks[blocksBegun++] = CodeBlock { *sum, static_cast<qint32>(index) };
        } else {
            table.AnsiSums.append(*sum);
        }
        append(table, fields);
        lastSum = *sum;
    }
    if (blocks && table.Texts.isEmpty() && result.failure.isEmpty())
        result.failure = QStringLiteral("The file holds no entries");
    finishFill(table, result);
    if (blocks)
        closeBlocks(table, blocksBegun, lastSum);
    return result;
}

void fillEnglishTable(CodeTable& table)
{
    QStringList characters { QStringLiteral(" ") };
    for (char16_t letter = u'a'; letter <= u'z'; ++letter)
        characters.append(QString(QChar(letter)));
    characters << QStringLiteral(",") << QStringLiteral(".");
    startFill(table, CodeKind::English, 0);
    table.Texts = characters;
    table.Codes = characters;
    table.LastIndex = static_cast<qint32>(characters.size() - 1);
}

} // namespace codetables
