// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the code-table readers: any bytes, read as both code files in every form,
// must leave a consistent table, the same from the bytes as from their decoded text, and a table
// read from a file must write back to the same entries.
// Built (CMake option FUZZ) and run by tools/fuzz.sh, not by the usual build.

#include "codetables/tablereader.h"
#include "codetables/tablewriter.h"
#include "platform/gbk.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace codetables;

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "inconsistent table: %s\n", what);
        std::abort();
    }
}

void requireEntriesWithinLists(const CodeTable& table, const FillResult& result)
{
    require(table.LastIndex >= -1, "LastIndex below -1");
    require(table.Texts.size() == table.LastIndex + 1, "Texts and LastIndex differ");
    require(table.Codes.size() == table.LastIndex + 1, "Codes and LastIndex differ");
    require(result.entries == table.LastIndex + 1, "entry count and LastIndex differ");
    require(table.complete == result.failure.isEmpty(), "complete and failure disagree");
}

// The block index of a practice load against the sums of an editor load of the same text.
void requireBlockIndex(const CodeTable& practice, const CodeTable& editor)
{
    require(practice.BlockCount >= 0 && practice.BlockCount <= BlockRecords - 1,
        "BlockCount out of range");
    const qsizetype entries = practice.LastIndex + 1;
    require(practice.BlockCount == (entries + BlockSize - 1) / BlockSize,
        "BlockCount is not the blocks begun");
    require(entries <= MaxBlockEntries, "more entries than the block index holds");
    for (int b = 0; b < practice.BlockCount; ++b) {
        require(practice.Blocks[b].Start == BlockSize * b, "block does not open at its entry");
        require(practice.Blocks[b].Sum == editor.AnsiSums[practice.Blocks[b].Start],
            "block sum differs");
    }
    const CodeBlock closing = practice.Blocks[practice.BlockCount];
    require(closing.Start == practice.LastIndex, "closing record is not the last entry");
    require(
        entries == 0 || closing.Sum == editor.AnsiSums[practice.LastIndex], "closing sum differs");
}

// Writing a loaded table and reading it again gives its entries back, less the deleted ones.
void requireRoundTrip(const CodeTable& table, bool fiveStroke)
{
    const TableText text = fiveStroke ? fiveStrokeTableText(table) : shuangpinTableText(table);
    require(text.ok(), "a loaded table cannot be written");
    CodeTable again;
    const FillResult result = fiveStroke
        ? fillFiveStrokeTable(again, *text, FiveStrokeForm::AnsiSums)
        : fillShuangpinTable(again, *text);
    require(result.failure.isEmpty(), "a written table does not read back");
    qsizetype j = 0;
    for (qsizetype i = 0; i <= table.LastIndex; ++i) {
        if (table.Codes[i].isEmpty())
            continue;
        require(j <= again.LastIndex, "entries lost in a round trip");
        require(again.Codes[j] == table.Codes[i] && again.Texts[j] == table.Texts[i],
            "entry changed in a round trip");
        require(
            !fiveStroke || again.AnsiSums[j] == table.AnsiSums[i], "sum changed in a round trip");
        ++j;
    }
    require(j == again.LastIndex + 1, "entries gained in a round trip");
}

// The fill from the bytes gives the table that the fill from their decoded text gave.
void requireSameAsFromText(const CodeTable& fromBytes, const FillResult& bytesResult,
    const CodeTable& fromText, const FillResult& textResult)
{
    require(bytesResult.entries == textResult.entries, "bytes and text give other entry counts");
    require(bytesResult.failure == textResult.failure, "bytes and text fail otherwise");
    require(fromBytes.Codes == fromText.Codes, "bytes and text give other codes");
    require(fromBytes.Texts == fromText.Texts, "bytes and text give other texts");
    require(fromBytes.LastIndex == fromText.LastIndex, "bytes and text give another LastIndex");
    // Not QList's ==, which hands two empty lists' null data to memcmp.
    require(std::ranges::equal(fromBytes.AnsiSums, fromText.AnsiSums),
        "bytes and text give other sums");
    require(fromBytes.Blocks == fromText.Blocks && fromBytes.BlockCount == fromText.BlockCount,
        "bytes and text give another block index");
    require(fromBytes.complete == fromText.complete, "bytes and text differ in completeness");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // A first byte of F0..FE repeats the rest up to 8 KiB, past block boundaries; two bytes FF
    // repeat it 80,001 times up to 256 KiB, past the 80,000-entry limit (80,001 lines of "::" and
    // a CR take 240 KiB), rarely, since such a run takes far longer. Other inputs are taken whole,
    // so that a stretch of a real code file is one.
    const bool limit = size >= 2 && data[0] == 0xFF && data[1] == 0xFF;
    const bool repeated = limit || (data[0] >= 0xF0 && data[0] != 0xFF);
    const qsizetype skipped = limit ? 2 : repeated ? 1 : 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + skipped, qsizetype(size) - skipped);
    const qsizetype bodySize = std::max<qsizetype>(1, body.size());
    qsizetype repeats = 1;
    if (limit)
        repeats = std::min<qsizetype>(MaxBlockEntries + 1, 256 * 1024 / bodySize);
    else if (repeated)
        repeats = std::min<qsizetype>((data[0] - 0xEF) * 40, 8 * 1024 / bodySize);
    const QByteArray bytes = body.repeated(std::max<qsizetype>(1, repeats));
    const QString text = platform::decodeGbk(bytes);

    // Loads go into a table that holds an earlier load, as the practice program's one table does.
    CodeTable table;
    fillFiveStrokeTable(table, u"|a|:b:1\r\n|c|:d:x", FiveStrokeForm::AnsiSums);
    fillFiveStrokeTable(table, u"|a|:b:1", FiveStrokeForm::Blocks);
    const FillResult shuangpin = fillShuangpinTable(table, text);
    requireEntriesWithinLists(table, shuangpin);
    requireRoundTrip(table, false);
    const CodeTable shuangpinTable = table;

    CodeTable editor;
    const FillResult editorFiveStroke = fillFiveStrokeTable(editor, text, FiveStrokeForm::AnsiSums);
    requireEntriesWithinLists(editor, editorFiveStroke);
    require(editor.AnsiSums.size() == editor.LastIndex + 1, "AnsiSums and LastIndex differ");
    if (editor.complete)
        requireRoundTrip(editor, true);

    const FillResult practice = fillFiveStrokeTable(table, text, FiveStrokeForm::Blocks);
    requireEntriesWithinLists(table, practice);
    requireBlockIndex(table, editor);

    CodeTable fromBytes;
    requireSameAsFromText(
        fromBytes, fillShuangpinTable(fromBytes, bytes), shuangpinTable, shuangpin);
    requireSameAsFromText(fromBytes,
        fillFiveStrokeTable(fromBytes, bytes, FiveStrokeForm::AnsiSums), editor, editorFiveStroke);
    requireSameAsFromText(
        fromBytes, fillFiveStrokeTable(fromBytes, bytes, FiveStrokeForm::Blocks), table, practice);
    return 0;
}
