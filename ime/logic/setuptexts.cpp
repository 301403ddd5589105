// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/setuptexts.h"

#include <QStringList>

#include <algorithm>

namespace ime {

namespace {

    QString switchingStep(const QString& shuangpinSchemaName)
    {
        return QStringLiteral(
            "在任一程序里切换到中州韵（fcitx5 默认按 Ctrl+空格），按 F4 或 Ctrl+` "
            "打开方案选单，选“%1”（也有“双打·五笔”“双打·字母”）。")
            .arg(shuangpinSchemaName);
    }

} // namespace

QString statusText(const std::vector<FrontEndState>& states, bool deploying)
{
    QStringList lines;
    for (const FrontEndState& state : states) {
        QString line = packageName(state.frontEnd) + QStringLiteral("：");
        if (!state.installed) {
            line += QStringLiteral("没有安装");
        } else {
            line += state.running ? QStringLiteral("已安装，正在运行")
                                  : QStringLiteral("已安装，没有运行");
            if (state.enabled)
                line += QStringLiteral("；双打方案已启用");
            else if (deploying && state.running)
                line += QStringLiteral("；正在部署双打方案……");
            else
                line += QStringLiteral("；双打方案还没有启用");
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QString stepsText(const std::vector<FrontEndState>& states, const QString& shuangpinSchemaName)
{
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
    steps << QStringLiteral("按“把双打方案装进输入法”：方案复制到你的 Rime 文件夹，加入方案列表，"
                            "输入法随即重新部署。")
          << switchingStep(shuangpinSchemaName)
          << QStringLiteral("照练习窗口的并击打字：空格上屏第一个候选，数字键选其他候选，"
                            "句号、逗号翻页或打标点，退格删一个字母，Esc 清除。");
    QString text;
    for (qsizetype i = 0; i < steps.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(steps.at(i));
    return text.trimmed();
}

QString nextStepText(const QString& shuangpinSchemaName)
{
    return switchingStep(shuangpinSchemaName);
}

QString missingSchemasText(const QString& folder)
{
    return QStringLiteral("在 %1 里找不到双打方案文件（chordlet_shuangpin.schema.yaml 等）。"
                          "请重新构建或安装 Chordlet。")
        .arg(folder);
}

QString differencesText()
{
    return QStringLiteral(
        "· 一击在所有键都松开时才结束（练习窗口在第一个键松开时就判定）。下一击的键要等这一击的键"
        "全部松开再按下，否则两击并成一击；练习窗口的“上一击未松开”提示正是练这个习惯。\n"
        "· 空格可以和最后一击一起按下：先打出字母，再上屏。\n"
        "· 一只手按了三个键，这只手不打字（练习窗口取第一个和最后一个键）。\n"
        "· 分号单独按是标点“；”（练习窗口里不打字）。\n"
        "· 回车上屏的是按下的键本身（librime 1.8.5 的并击处理如此），Ctrl+回车上屏拼音。\n"
        "· 双打·双拼、双打·五笔里单按 Shift 切换中文/西文；双打·字母里按住 Shift 打大写。");
}

} // namespace ime
