// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/setuptexts.h"

#include "ime/logic/schemas.h"

#include "codetables/shuangpinscheme.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace ime {

namespace {

    // The key that turns the front end's Rime on, as it comes set up.
    QString switchingKey(FrontEnd frontEnd)
    {
        // Any front end other than Fcitx5 gets the ibus key; this is only what the learner is told
        // to press, and nothing here sets a key up.
        return frontEnd == FrontEnd::Fcitx5
            ? QStringLiteral("fcitx5 按 Ctrl+空格")
            : QStringLiteral("ibus 按 Super+空格（Windows 键+空格）");
    }

    // The front ends the steps speak of: those used, or all when none is installed.
    std::vector<FrontEnd> frontEndsMeant(const std::vector<FrontEndState>& states)
    {
        // Only front ends marked used are named, in the order the states come, so keys and package
        // names are listed in that order.
        std::vector<FrontEnd> meant;
        for (const FrontEndState& state : states)
            if (state.used)
                meant.push_back(state.frontEnd);
        // When no state is used (none installed, or none running, named by the session or with a
        // Rime folder), the steps speak of every front end in FrontEnds rather than of none.
        if (meant.empty())
            meant.assign(FrontEnds.begin(), FrontEnds.end());
        return meant;
    }

    QString switchingStep(const std::vector<FrontEndState>& states, const QString& schemaName)
    {
        QStringList keys;
        // Each meant front end adds its key, joined by a full-width semicolon, so with fcitx5 and
        // ibus both meant the parenthesis holds two keys.
        for (FrontEnd frontEnd : frontEndsMeant(states))
            keys << switchingKey(frontEnd);
        // %2 is the shuangpin schema's menu name, the one the Rime menu starts with once the
        // set-up lists the chord schemas first; the other two are named by their fixed menu names.
        return QStringLiteral("在任一程序里切换到中州韵（%1），它以“%2”开始；按 F4 或 Ctrl+` "
                              "打开方案选单，还有“双打·五笔”“双打·字母”。")
            .arg(keys.join(QStringLiteral("；")), schemaName);
    }

    QString names(const std::vector<FrontEnd>& frontEnds)
    {
        QStringList list;
        for (FrontEnd frontEnd : frontEnds)
            list << packageName(frontEnd);
        return list.join(QStringLiteral("、"));
    }

    // A small count as a sentence writes it: 五种, 十种; a larger one in figures.
    QString countWord(std::size_t count)
    {
        // The index is the count itself: 2 gives 两, as a count is said before 种, not 二. Eleven
        // entries cover zero to ten.
        static constexpr std::array<char16_t, 11> Words { u'零', u'一', u'两', u'三', u'四', u'五',
            u'六', u'七', u'八', u'九', u'十' };
        // The size check comes before at(), so a count of 11 or more never indexes the table and
        // is written in figures, e.g. 12 gives "12".
        return count < Words.size() ? QString(QChar(Words.at(count))) : QString::number(count);
    }

} // namespace

QString introText(const QString& shuangpinSchemaName)
{
    // The first arg fills %1 with the number of all chord schemas (one per shuangpin scheme plus
    // wubi86 and letters); the second fills %2 and %3. With five schemes it reads 7 个方案 and 五种.
    // The fixed 3 matches the three ids chordletSchemaIds returns.
    return QStringLiteral(
        "双打可以在任何程序里用：Chordlet 带有 Rime（中州韵）输入法的 %1 个方案"
        "——%2种双拼方案各一个、双打·五笔、双打·字母，由 fcitx5 或 ibus 的中州韵"
        "运行，打法和文章练习窗口相同。这里为你启用其中 3 个：“%3”（你的双拼方案）、"
        "“双打·五笔”和“双打·字母”。")
        .arg(allChordletSchemaIds().size())
        .arg(countWord(codetables::ShuangpinSchemes.size()), shuangpinSchemaName);
}

QString statusText(const std::vector<FrontEndState>& states, bool deploying)
{
    QStringList lines;
    // One line per front end in the order of states, joined by newlines at the end.
    for (const FrontEndState& state : states) {
        QString line = packageName(state.frontEnd) + QStringLiteral("：");
        if (!state.installed) {
            line += QStringLiteral("没有安装");
        } else {
            line += state.running ? QStringLiteral("已安装，正在运行")
                                  : QStringLiteral("已安装，没有运行");
            // The checks run in priority order: a redeploy under way hides the rest, then enabled
            // wins even for a front end not used, and deploying is shown only for one that runs
            // and is used.
            if (state.restarting)
                line += QStringLiteral("；正在请 %1 重新部署……").arg(frameworkName(state.frontEnd));
            else if (state.enabled)
                line += QStringLiteral("；双打方案已启用");
            else if (deploying && state.running && state.used)
                line += QStringLiteral("；正在部署双打方案……");
            else if (!state.used)
                line += QStringLiteral("；你没有在用，不设置");
            else
                line += QStringLiteral("；双打方案还没有启用");
            // Stale copies are added after whatever state was shown, because another click of
            // install replaces them.
            if (state.staleCopies)
                line += QStringLiteral(
                    "；文件夹里有旧的方案副本，再按一次“把双打方案装进输入法”即更新");
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QString formText(
    SchemaForm form, bool packageServes, const QString& pluginFile, const QString& sharedFolder)
{
    // In the chord_composer form the text always says the schema files are copied, and
    // sharedFolder is not used; pluginFile names the plugin that was not found.
    if (form == SchemaForm::ChordComposer)
        return QStringLiteral(
            "打法：Rime 自带的 chord_composer，一击要等所有键都松开才结束，和练习窗口不同"
            "（见下）。没有找到 Chordlet 的并击插件 %1，装上软件包 chordlet-rime"
            "（sudo apt-get install chordlet-rime）就有；在那以前方案文件复制到你的 Rime 文件夹。")
            .arg(pluginFile);
    const QString plugin = QStringLiteral(
        "打法：Chordlet 的并击插件（%1），一击在第一个键松开时结束，和练习窗口一样。")
                               .arg(pluginFile);
    // With the plugin, served schemas are said to follow package upgrades and not to be copied;
    // otherwise they are copied because they are not in sharedFolder.
    if (packageServes)
        return plugin
            + QStringLiteral(
                "方案由软件包 chordlet-rime 提供（%1），升级时随之更新，不复制到你的文件夹。")
                  .arg(sharedFolder);
    return plugin
        + QStringLiteral("方案文件不在 %1，所以复制到你的 Rime 文件夹。").arg(sharedFolder);
}

QString stepsText(const std::vector<FrontEndState>& states, const QString& shuangpinSchemaName)
{
    // The install commands appear only when no front end at all is installed; once one is, the
    // numbered steps start at the set-up button.
    const bool installed = std::any_of(
        states.begin(), states.end(), [](const FrontEndState& s) { return s.installed; });
    QStringList steps;
    if (!installed) {
        steps << QStringLiteral("在终端里安装 fcitx5 和 Rime："
                                "sudo apt-get install fcitx5 fcitx5-rime fcitx5-frontend-qt6 "
                                "fcitx5-frontend-gtk3 fcitx5-config-qt chordlet-rime"
                                "（用 ibus 的：sudo apt-get install ibus-rime chordlet-rime）。")
              << QStringLiteral("设 fcitx5 为输入法：im-config -n fcitx5，然后注销并重新登录。")
              << QStringLiteral(
                     "打开 fcitx5 配置（fcitx5-configtool），把“中州韵”加入输入法列表。");
    }
    steps << QStringLiteral("按“把双打方案装进输入法”：双打方案排到方案列表的最前面，"
                            "输入法随即重新部署。")
          << switchingStep(states, shuangpinSchemaName)
          << QStringLiteral("照练习窗口的并击打字：空格上屏第一个候选，数字键选其他候选，"
                            "句号、逗号翻页或打标点，退格删一个字母，Esc 清除。")
          << QStringLiteral("不再需要时按“从输入法中移除双打”：只删去 Chordlet 加入的，"
                            "你的设置保持原样。");
    QString text;
    // Steps are numbered from 1, one per line; trimmed() drops the last line's newline.
    for (qsizetype i = 0; i < steps.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(steps.at(i));
    return text.trimmed();
}

// After an install only the switching step is left to do, so it is the same text as the
// second-to-last step.
QString nextStepText(const std::vector<FrontEndState>& states, const QString& shuangpinSchemaName)
{
    return switchingStep(states, shuangpinSchemaName);
}

QString differencesText(SchemaForm form)
{
    if (form == SchemaForm::Plugin)
        return QStringLiteral(
            "· 一击在第一个键松开时结束，和练习窗口一样；还按着的键不再算数，接着按下的键是下一击，"
            "所以一击连着一击也打得对。按住一个键不会连续打出。\n"
            "· 空格可以和一击一起按下：先打出字母，再上屏。\n"
            "· 分号单独按是标点“；”（练习窗口里不打字）；按住 Shift 单按数字或标点键，打出 Shift "
            "上的符号（如“！”“：”）。\n"
            "· 按住 Shift 打出大写字母；双打·双拼、双打·五笔里单按 Shift 切换中文/西文。\n"
            "· 回车上屏已打的字母，Ctrl+回车上屏拼音；一击什么也没打出时，回车就是回车。");
    // The chord_composer list covers what differs there: a stroke ends when all keys are up, keys
    // auto-repeat, three keys on one hand type nothing, and Enter commits the raw keys.
    return QStringLiteral(
        "· 一击在所有键都松开时才结束（练习窗口在第一个键松开时就判定）。下一击的键要等这一击的键"
        "全部松开再按下，否则两击并成一击；练习窗口的“上一击未松开”提示正是练这个习惯。\n"
        "· 按住一个键超过约半秒，会连续打出（键盘的自动重复）。\n"
        "· 空格可以和最后一击一起按下：先打出字母，再上屏。\n"
        "· 一只手按了三个键，这只手不打字（练习窗口取第一个和最后一个键）。\n"
        "· 分号单独按是标点“；”（练习窗口里不打字）。\n"
        "· 回车上屏的是按下的键本身（librime 1.8.5 的并击处理如此），Ctrl+回车上屏拼音。\n"
        "· 双打·双拼、双打·五笔里单按 Shift 切换中文/西文；双打·字母里按住 Shift 打大写。");
}

QString removeQuestionText(const std::vector<FrontEnd>& frontEnds)
{
    // The front ends are joined with 、 in the order given, so the question names exactly those the
    // removal will touch.
    return QStringLiteral("从 %1 中移除双打方案？只删去 Chordlet 加入的几行和复制的方案文件，"
                          "你自己的设置保持原样。")
        .arg(names(frontEnds));
}

QString busyText(const QString& packageName, const QString& path)
{
    return QStringLiteral("%1：另一个设置正在修改 %2，请稍后再按一次。").arg(packageName, path);
}

QString servedText(const QString& packageName, const QString& sharedFolder, bool removedCopies)
{
    // removedCopies picks whether the report says earlier copies were deleted in favour of the
    // package's schemas.
    return removedCopies
        ? QStringLiteral("%1：删去了以前复制的方案文件，改用软件包 chordlet-rime 装在 %2 的方案。")
              .arg(packageName, sharedFolder)
        : QStringLiteral("%1：方案由软件包 chordlet-rime 提供（%2）。")
              .arg(packageName, sharedFolder);
}

QString copiedText(const QString& packageName, const QString& folder, SchemaForm form)
{
    return QStringLiteral("%1：方案文件（%2）已写入 %3。")
        .arg(packageName,
            form == SchemaForm::Plugin ? QStringLiteral("用并击插件")
                                       : QStringLiteral("用 chord_composer"),
            folder);
}

QString requestTimedOutText(FrontEnd frontEnd, int seconds)
{
    // ibus gets its own text naming ibus restart and the 部署 menu item; any other front end gets
    // the general one with its package name, e.g. seconds 20 reads 20 秒内.
    if (frontEnd == FrontEnd::IBus)
        return QStringLiteral(
            "ibus-rime：ibus restart 在 %1 秒内没有结束，已放弃。请在 ibus 的中州韵"
            "菜单里选“部署”，或注销后重新登录。")
            .arg(seconds);
    return QStringLiteral("%1：重新部署的请求在 %2 秒内没有回音。请在中州韵菜单里选“重新部署”。")
        .arg(packageName(frontEnd))
        .arg(seconds);
}

} // namespace ime
