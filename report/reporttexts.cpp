// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reporttexts.h"

#include <algorithm>

#include "platform/numbertext.h"

#include <QStringList>

namespace report {

using record::Confusion;
using record::PractisedItem;
using record::RunLetter;
using record::RunReport;
using record::Window;

namespace {

    const QString None = QStringLiteral("—");

    QString handText(chords::Hand hand)
    {
        return hand == chords::Hand::Left ? QStringLiteral("左手") : QStringLiteral("右手");
    }

    // Articles are counted in characters (字) and every other window in items (个). The title and
    // both speed cells use the same unit, so a run and its recent mean always read alike.
    QString unit(Window window)
    {
        return window == Window::Article ? QStringLiteral("字") : QStringLiteral("个");
    }

    // A figure the report lacks shows as the dash. For example, no recent mean yields "—", and a
    // key practice speed of 42.5 yields "42.5 个/分".
    QString speedText(const std::optional<double>& perMinute, Window window)
    {
        return perMinute
            ? QStringLiteral("%1 %2/分").arg(platform::ratioText(*perMinute), unit(window))
            : None;
    }

    QString percentText(const std::optional<double>& percent)
    {
        return percent ? platform::ratioText(*percent) + u'%' : None;
    }

    QString secondsText(double ms)
    {
        // Milliseconds are shown as seconds with one decimal, so a mean reaction of 1260 ms reads
        // "1.3 秒".
        return QString::number(ms / 1000, 'f', 1) + QStringLiteral(" 秒");
    }

    // Names the kind of run for the comparison note. English articles and both-hands practice both
    // break out of their switch to the text after it. A missing code kind or missing hands gives
    // the plain article or key practice name.
    QString kindText(const RunReport& report)
    {
        if (report.window == Window::Article) {
            if (!report.codeKind)
                return QStringLiteral("文章练习");
            switch (*report.codeKind) {
            case codetables::CodeKind::Shuangpin: return QStringLiteral("双拼文章练习");
            case codetables::CodeKind::FiveStroke: return QStringLiteral("五笔文章练习");
            case codetables::CodeKind::English: break;
            }
            return QStringLiteral("英文文章练习");
        }
        if (!report.hands)
            return QStringLiteral("键位练习");
        switch (*report.hands) {
        case chords::KeyMode::LeftHand: return QStringLiteral("左手练习");
        case chords::KeyMode::RightHand: return QStringLiteral("右手练习");
        case chords::KeyMode::BothHands: break;
        }
        return QStringLiteral("双手练习");
    }

    QString titleText(const RunReport& report)
    {
        // A completed run shows only the count done. A stopped run shows done against planned,
        // e.g. 12 of 50 gives "12 / 50 个".
        if (report.completed)
            return QStringLiteral("本次练习完成: %1 %2").arg(report.items).arg(unit(report.window));
        return QStringLiteral("本次练习中途停止: %1 / %2 %3")
            .arg(report.items)
            .arg(report.itemCount)
            .arg(unit(report.window));
    }

    QString weakestText(const RunReport& report)
    {
        // An empty weakest list gives an empty text, not a sentence, so the window has nothing to
        // show there.
        if (report.weakest.isEmpty())
            return {};
        QStringList letters;
        for (const RunLetter& letter : report.weakest) {
            // When the weakest letters had no mistakes, their mean reaction time is the figure and
            // the title says so. Otherwise their accuracy is the figure.
            const QString figure = report.weakestAreSlowest
                ? secondsText(letter.meanReactionMs)
                : platform::ratioText(letter.accuracy()) + u'%';
            letters << QStringLiteral("%1 %2 %3").arg(handText(letter.hand), letter.letter, figure);
        }
        const QString title = report.weakestAreSlowest ? QStringLiteral("没有打错的字母; 最慢的: ")
                                                       : QStringLiteral("薄弱字母: ");
        return title + letters.join(QStringLiteral(", "));
    }

    QString confusionsText(const RunReport& report)
    {
        // Unlike the weakest letters, an empty confusion list still gives a sentence saying no
        // letter was struck for another.
        if (report.confusions.isEmpty())
            return QStringLiteral("没有把一个字母打成另一个.");
        QStringList confusions;
        for (const Confusion& confusion : report.confusions)
            confusions << QStringLiteral("%1 %2 打成 %3 (%4 次)")
                              .arg(handText(confusion.hand), confusion.expected, confusion.typed)
                              .arg(confusion.count);
        return QStringLiteral("常见打错: ") + confusions.join(QStringLiteral(", "));
    }

} // namespace

QString practisedItemsHeading(const QList<PractisedItem>& items)
{
    // The wording depends only on how many items have a mistake. With none, the heading says all
    // were typed right the first time.
    const auto mistaken = std::count_if(
        items.cbegin(), items.cend(), [](const PractisedItem& item) { return item.mistaken(); });
    if (mistaken == 0)
        return QStringLiteral("练习的 %1 项全部一次打对:").arg(items.size());
    return QStringLiteral("练习的 %1 项中 %2 项有错(标红,括号里是打成的):")
        .arg(items.size())
        .arg(mistaken);
}

ReportDisplay reportDisplay(const RunReport& report)
{
    ReportDisplay display;
    display.title = titleText(report);
    display.figures = {
        { QStringLiteral("速度"), speedText(report.perMinute, report.window),
            speedText(report.recentPerMinute, report.window) },
        { QStringLiteral("正确率"), percentText(report.accuracy),
            percentText(report.recentAccuracy) },
    };
    // With no earlier runs of this kind, the note says there is no mean to compare. The recent
    // cells then hold the dash.
    display.recentNote = report.recentRuns > 0
        ? QStringLiteral("对比: 此前最近 %1 次%2的平均")
              .arg(report.recentRuns)
              .arg(kindText(report))
        : QStringLiteral("此前还没有%1, 没有可对比的平均").arg(kindText(report));
    display.weakest = weakestText(report);
    display.confusions = confusionsText(report);
    // An empty practised list, as for an article, leaves both the items and their heading empty.
    if (!report.practised.isEmpty()) {
        display.items = report.practised;
        display.itemsHeading = practisedItemsHeading(report.practised);
    }
    // Letters to practise are gathered per hand from the weakest list, each letter once, in list
    // order. For example, q(left), b(right), w(left) gives "qw" and "b".
    for (const RunLetter& letter : report.weakest) {
        QString& letters
            = letter.hand == chords::Hand::Left ? display.practiseLeft : display.practiseRight;
        if (!letters.contains(letter.letter))
            letters += letter.letter;
    }
    return display;
}

} // namespace report
