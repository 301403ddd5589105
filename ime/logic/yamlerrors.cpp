// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/yamlerrors.h"

#include <yaml-cpp/exceptions.h>

#include <string_view>
#include <utility>

namespace ime {

namespace {

    // yaml-cpp's reasons (ErrorMsg) as a learner reads them; some carry details after their text.
    const std::pair<const char*, const char16_t*> Reasons[] = {
        { YAML::ErrorMsg::END_OF_MAP, u"映射（键: 值）没有正确结束" },
        { YAML::ErrorMsg::END_OF_MAP_FLOW, u"花括号 { } 没有配对" },
        { YAML::ErrorMsg::END_OF_SEQ, u"列表没有正确结束" },
        { YAML::ErrorMsg::END_OF_SEQ_FLOW, u"方括号 [ ] 没有配对" },
        { YAML::ErrorMsg::EOF_IN_SCALAR, u"引号没有配对，文件就结束了" },
        { YAML::ErrorMsg::CHAR_IN_SCALAR, u"文字里有不允许的字符" },
        { YAML::ErrorMsg::TAB_IN_INDENTATION, u"缩进里有制表符（Tab），只能用空格" },
        { YAML::ErrorMsg::FLOW_END, u"多出了右括号" },
        { YAML::ErrorMsg::BLOCK_ENTRY, u"列表项“- ”的位置不对" },
        { YAML::ErrorMsg::MAP_KEY, u"键的位置不对" },
        { YAML::ErrorMsg::MAP_VALUE, u"冒号后的值不对（缩进或引号有误）" },
        { YAML::ErrorMsg::INVALID_ESCAPE, u"双引号里有无效的转义符（\\ 后的字符）" },
        { YAML::ErrorMsg::INVALID_UNICODE, u"无效的 Unicode 转义" },
        { YAML::ErrorMsg::INVALID_HEX, u"无效的十六进制转义" },
        { YAML::ErrorMsg::UNKNOWN_TOKEN, u"有无法识别的内容" },
        { YAML::ErrorMsg::DOC_IN_SCALAR, u"文字里出现了文档分隔符" },
        { YAML::ErrorMsg::SINGLE_QUOTED_CHAR, u"单引号里有无效的字符" },
        { YAML::ErrorMsg::ALIAS_NOT_FOUND, u"“*”后没有别名" },
        { YAML::ErrorMsg::ANCHOR_NOT_FOUND, u"“&”后没有锚点名" },
        { YAML::ErrorMsg::UNKNOWN_ANCHOR, u"引用了没有定义的锚点" },
        { YAML::ErrorMsg::CHAR_IN_BLOCK, u"多行文字里有不允许的字符" },
        { YAML::ErrorMsg::ZERO_INDENT_IN_BLOCK, u"多行文字的缩进不能为零" },
    };

} // namespace

QString yamlErrorText(const YAML::Exception& error)
{
    const std::string_view message(error.msg);
    QString reason = QStringLiteral("格式有误");
    for (const auto& [english, chinese] : Reasons) {
        // The first entry whose text begins the message wins; with none, the reason stays "格式有误".
        if (message.starts_with(english)) {
            reason = QString::fromUtf16(chinese);
            break;
        }
    }
    // With no position known, only the reason is returned.
    if (error.mark.is_null())
        return reason;
    return QStringLiteral("第 %1 行第 %2 列：%3")
        .arg(error.mark.line + 1)
        .arg(error.mark.column + 1)
        .arg(reason);
}

} // namespace ime
