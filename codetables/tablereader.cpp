// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/tablereader.h"

#include "codetables/codelines.h"
#include "codetables/gbkfields.h"

#include <algorithm>

namespace codetables {

namespace {

    // A code file's decoded text: every field is its own text.
    struct TextSource {
        using View = QStringView;
        View file;

        QString text(View field) const { return field.toString(); }
        std::optional<qint32> sum(View field) const { return readSumField(field); }

        void startTexts(CodeTable& table, qsizetype room) const
        {
            table.Texts.clear();
            table.Texts.reserve(room);
        }
        void addText(CodeTable& table, View field) const { table.Texts.append(text(field)); }
        void finishTexts(CodeTable&) const { }
    };

    // A code file's GBK bytes: codes and sums are read from the bytes where they are ASCII, and
    // the texts are decoded together after the last line. Only then do they replace the old
    // texts: freed first, those would lie as tens of thousands of small free blocks that the
    // large allocation of the decoding merges, and every new text would then take the slow path
    // of the allocator, which makes a reload of the shipped table about a fifth slower.
    struct GbkSource {
        using View = QByteArrayView;
        View file;
        GbkTextBatch texts { file };

        QString text(View field) const { return gbkFieldText(file, field); }
        std::optional<qint32> sum(View field) const { return gbkSumField(file, field); }

        void startTexts(CodeTable&, qsizetype) const { }
        void addText(CodeTable&, View field) { texts.add(field); }
        void finishTexts(CodeTable& table) const { texts.replaceTexts(table.Texts); }
    };

    // Room from the start for as many entries as the file can hold, so that a load never grows
    // its lists: no more than its lines, nor than its colons allow, since an entry needs one
    // colon for each field after the first.
    template <typename View> qsizetype roomFor(View file, qsizetype fields)
    {
        qsizetype lineEnds = 0;
        qsizetype colons = 0;
        for (const auto c : file) {
            lineEnds += c == '\r';
            colons += c == ':';
        }
        return std::min(lineEnds + 1, colons / (fields - 1));
    }

    // Every load starts from an empty table of its kind: nothing of an earlier load of another
    // kind (the five-stroke sums or block index) stays behind. The texts are left to the fill to
    // replace.
    void startFill(CodeTable& table, CodeKind kind, qsizetype room)
    {
        table.Codes.clear();
        table.Codes.reserve(room);
        table.LastIndex = -1;
        table.AnsiSums.clear();
        table.Blocks.fill(CodeBlock {});
        table.BlockCount = 0;
        table.kind = kind;
        table.complete = true;
    }

    template <typename Source>
    void append(
        CodeTable& table, Source& source, const BasicLineFields<typename Source::View>& fields)
    {
        table.Codes.append(source.text(fields.field[0]));
        source.addText(table, fields.field[1]);
    }

    template <typename Source> void finishFill(CodeTable& table, Source& source, FillResult& result)
    {
        source.finishTexts(table);
        table.LastIndex = static_cast<qint32>(table.Codes.size() - 1);
        result.entries = table.Codes.size();
        table.complete = result.failure.isEmpty();
    }

    // Closes the block index after the last entry read: BlockCount is the number of blocks begun
    // and the closing record holds the last entry's index and sum.
    void closeBlocks(CodeTable& table, qint16 blocksBegun, qint32 lastSum)
    {
        table.BlockCount = blocksBegun;
        table.Blocks[blocksBegun] = CodeBlock { lastSum, table.LastIndex };
    }

    template <typename Source> FillResult fillShuangpin(CodeTable& table, Source source)
    {
        FillResult result;
        const qsizetype room = roomFor(source.file, 2);
        startFill(table, CodeKind::Shuangpin, room);
        source.startTexts(table, room);
        BasicLineReader lines(source.file);
        while (const auto line = lines.next()) {
            const auto fields = cutFields(*line);
            if (fields.count >= 2)
                append(table, source, fields);
        }
        finishFill(table, source, result);
        return result;
    }

    template <typename Source>
    FillResult fillFiveStroke(CodeTable& table, Source source, FiveStrokeForm form)
    {
        FillResult result;
        const bool blocks = form == FiveStrokeForm::Blocks;
        const qsizetype room = blocks
            ? std::min<qsizetype>(roomFor(source.file, 3), MaxBlockEntries)
            : roomFor(source.file, 3);
        startFill(table, CodeKind::FiveStroke, room);
        source.startTexts(table, room);
        if (!blocks)
            table.AnsiSums.reserve(room);
        qint16 blocksBegun = 0;
        qint32 lastSum = 0;

        BasicLineReader lines(source.file);
        while (const auto line = lines.next()) {
            const auto fields = cutFields(*line);
            if (fields.count < 3)
                continue;
            const std::optional<qint32> sum = source.sum(fields.field[2]);
            if (!sum) {
                result.failure = QStringLiteral("第 %1 行第三栏的数值超出了 32 位整数的范围")
                                     .arg(lines.lineNumber());
                break;
            }
            const qsizetype index = table.Codes.size();
            if (blocks) {
                if (index == MaxBlockEntries) {
                    result.failure
                        = QStringLiteral("条目太多: 编码库最多容纳 %1 条").arg(MaxBlockEntries);
                    break;
                }
                if (index % BlockSize == 0)
                    table.Blocks[blocksBegun++] = CodeBlock { *sum, static_cast<qint32>(index) };
            } else {
                table.AnsiSums.append(*sum);
            }
            append(table, source, fields);
            lastSum = *sum;
        }
        if (blocks && table.Codes.isEmpty() && result.failure.isEmpty())
            result.failure = QStringLiteral("文件中没有任何条目");
        finishFill(table, source, result);
        if (blocks)
            closeBlocks(table, blocksBegun, lastSum);
        return result;
    }

} // namespace

FillResult fillShuangpinTable(CodeTable& table, QStringView text)
{
    return fillShuangpin(table, TextSource { text });
}

FillResult fillShuangpinTable(CodeTable& table, QByteArrayView gbk)
{
    return fillShuangpin(table, GbkSource { gbk });
}

FillResult fillFiveStrokeTable(CodeTable& table, QStringView text, FiveStrokeForm form)
{
    return fillFiveStroke(table, TextSource { text }, form);
}

FillResult fillFiveStrokeTable(CodeTable& table, QByteArrayView gbk, FiveStrokeForm form)
{
    return fillFiveStroke(table, GbkSource { gbk }, form);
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
