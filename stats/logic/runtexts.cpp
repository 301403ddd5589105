// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/logic/runtexts.h"

#include "chords/strokewords.h"
#include "platform/numbertext.h"
#include "record/strokeletters.h"

namespace stats {

namespace {

    // The dash shown in a cell that has nothing to say.
    const QString None = QStringLiteral("—");

    QString orNone(const QString& text) { return text.isEmpty() ? None : text; }

    // No hands gives an empty text, and windowCell then shows the window alone.
    QString handsText(std::optional<chords::KeyMode> hands)
    {
        if (!hands)
            return {};
        switch (*hands) {
        case chords::KeyMode::LeftHand: return QStringLiteral("左手");
        case chords::KeyMode::RightHand: return QStringLiteral("右手");
        // Both hands falls out of the switch to the return below, which also serves any value the
        // cases do not list.
        case chords::KeyMode::BothHands: break;
        }
        return QStringLiteral("双手");
    }

    QString codeKindText(std::optional<codetables::CodeKind> kind)
    {
        if (!kind)
            return {};
        switch (*kind) {
        case codetables::CodeKind::Shuangpin: return QStringLiteral("双拼");
        case codetables::CodeKind::FiveStroke: return QStringLiteral("五笔");
        // English, and any value the cases do not list, falls through to the return below.
        case codetables::CodeKind::English: break;
        }
        return QStringLiteral("英文");
    }

    QString windowCell(const record::RunRow& run)
    {
        // The article window is detailed by its code kind, key practice by its hands, joined by "
        // · " to the window's name.
        const QString detail = run.window == record::Window::Article ? codeKindText(run.codeKind)
                                                                     : handsText(run.hands);
        return detail.isEmpty() ? windowText(run.window)
                                : QStringLiteral("%1 · %2").arg(windowText(run.window), detail);
    }

    QString modeText(const record::RunRow& run)
    {
        if (run.window == record::Window::Article)
            return None; // the article window has no fixed speed
        // A speed above 0 is a fixed speed shown with its value; 0 or below is free practice.
        return run.speed > 0 ? QStringLiteral("限速 %1").arg(run.speed) : QStringLiteral("自由");
    }

    QString sourceText(const record::RunRow& run)
    {
        // Random and weak-letter sources are named by their kind; any other shows its source text,
        // or the dash when that is empty.
        if (run.sourceKind == record::SourceKind::Random)
            return QStringLiteral("随机");
        if (run.sourceKind == record::SourceKind::Weak)
            return QStringLiteral("弱项练习");
        return orNone(run.source);
    }

    QString resultText(const record::ReadStroke& stroke)
    {
        // Missed is tested first, so a missed stroke reads as missed whatever `right` holds.
        if (stroke.missed)
            return QStringLiteral("漏");
        return stroke.right ? QStringLiteral("对") : QStringLiteral("错");
    }

    QString figureText(const std::optional<double>& value, QStringView unit = {})
    {
        // The unit follows only a present value; a missing one is the dash alone, never the dash
        // with a unit.
        return value ? platform::ratioText(*value) + unit.toString() : None;
    }

    // Typed to the end, stopped before the end, or never ended (closed with its window, or lost
    // with the program).
    QString statusText(const record::RunRow& run)
    {
        // Completed wins over finished; a run that is neither was never ended.
        if (run.completed)
            return QStringLiteral("完成");
        return run.finished ? QStringLiteral("中途停止") : QStringLiteral("未完成");
    }

    // Negative times show the dash; 0 shows as 0.
    QString msText(qint64 ms) { return ms < 0 ? None : QString::number(ms); }

    // Seconds into the run with one decimal.
    QString secondsText(qint64 ms) { return QString::number(ms / 1000.0, 'f', 1) + u's'; }

} // namespace

QString windowText(record::Window window)
{
    // Every window but the article window is named key practice.
    return window == record::Window::Article ? QStringLiteral("文章练习")
                                             : QStringLiteral("键位练习");
}

QStringList runColumns()
{
    return { QStringLiteral("开始时间"), QStringLiteral("窗口"), QStringLiteral("方式"),
        QStringLiteral("内容"), QStringLiteral("总数"), QStringLiteral("完成数"),
        QStringLiteral("正确"), QStringLiteral("正确率"), QStringLiteral("速度"),
        QStringLiteral("状态") };
}

QStringList runCells(const record::RunRow& run)
{
    // Ten cells in runColumns' order; the start is local time to the minute, so two runs begun in
    // the same minute read alike.
    return { run.startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
        windowCell(run), modeText(run), sourceText(run), QString::number(run.itemCount),
        QString::number(run.items), QString::number(run.right), figureText(run.accuracy, u"%"),
        figureText(run.perMinute), statusText(run) };
}

QString runCountText(qint64 runs)
{
    // A count of zero or below reads as no practice yet.
    return runs > 0 ? QStringLiteral("共 %1 次练习, 最近的在前.").arg(runs)
                    : QStringLiteral("还没有练习.");
}

QString strokesTitle(const record::RunRow& run, qsizetype strokes)
{
    // The run is named by its start, the first of its row's cells, so the title matches the list.
    return QStringLiteral("%1 开始的练习, %2 击:").arg(runCells(run).front()).arg(strokes);
}

QStringList strokeColumns()
{
    return { QStringLiteral("序号"), QStringLiteral("时间"), QStringLiteral("应打"),
        QStringLiteral("实打"), QStringLiteral("结果"), QStringLiteral("按键"),
        QStringLiteral("反应 (ms)"), QStringLiteral("按键时差 (ms)"), QStringLiteral("和击") };
}

QStringList strokeCells(const record::ReadStroke& stroke, int togetherMs)
{
    // Nine cells in strokeColumns' order; the time reads to a tenth of a second, e.g. atMs 1234
    // gives "1.2s".
    return { QString::number(stroke.seq), secondsText(stroke.atMs), stroke.expected,
        orNone(stroke.typed), resultText(stroke), orNone(stroke.keys), msText(stroke.reactionMs),
        msText(stroke.spreadMs), chordText(stroke, togetherMs) };
}

QString chordText(const record::ReadStroke& stroke, int togetherMs)
{
    // One keyboard, built on the first call and shared by every later one.
    static const chords::ChordKeyboard keyboard;
    chords::StrokeQuality quality;
    quality.overlap = stroke.overlap;
    const chords::KeyList intended = record::keysFromText(stroke.intended);
    // When the intended keys were recorded, the struck keys are judged against them anew;
    // otherwise the missing and extra keys stored with the stroke are shown as they were recorded.
    if (!intended.isEmpty()) {
        chords::judgeKeys(record::keysFromText(stroke.keys), intended, false, keyboard, quality);
    } else {
        quality.missing = record::keysFromText(stroke.missingKeys);
        quality.extra = record::keysFromText(stroke.extraKeys);
    }
    QString text;
    // Chord faults come first, then the note on keys struck apart, both appended to the same text
    // with "; " as separator; when neither adds anything, the dash is returned.
    chords::appendChordFaults(text, quality, keyboard, u"; ");
    chords::appendStruckApart(text, stroke.spreadMs, togetherMs, u"; ");
    return text.isEmpty() ? QStringLiteral("—") : text;
}

} // namespace stats
