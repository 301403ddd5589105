// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/shuangpinscheme.h"

#include "platform/settingsfile.h"

namespace codetables {

namespace {

    struct Names {
        QStringView id;
        QStringView name;
    };

    constexpr std::array<Names, 5> SchemeNames { {
        { u"ziranma", u"自然码" },
        { u"flypy", u"小鹤双拼" },
        { u"mspy", u"微软双拼" },
        { u"pyjj", u"拼音加加" },
        { u"abc", u"智能ABC" },
    } };

    const Names& namesOf(ShuangpinScheme scheme) { return SchemeNames.at(size_t(scheme)); }

    const QString Group = QStringLiteral("codes");
    const QString Key = QStringLiteral("shuangpin_scheme");

} // namespace

QString schemeId(ShuangpinScheme scheme) { return namesOf(scheme).id.toString(); }

std::optional<ShuangpinScheme> schemeFromId(QStringView id)
{
    for (ShuangpinScheme scheme : ShuangpinSchemes) {
        if (namesOf(scheme).id == id)
            return scheme;
    }
    return std::nullopt;
}

QString schemeName(ShuangpinScheme scheme) { return namesOf(scheme).name.toString(); }

QString shuangpinFileName(ShuangpinScheme scheme)
{
    if (scheme == ShuangpinScheme::Ziranma)
        return QStringLiteral("SpellCode.txt");
    return QStringLiteral("SpellCode-%1.txt").arg(schemeId(scheme));
}

SchemeRead readShuangpinScheme(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return {};
    const platform::SettingsRead read = platform::readSettingsFile(settingsFile);
    if (!read.ok())
        return { ShuangpinScheme::Ziranma,
            QStringLiteral("选项文件无法读取,本次使用自然码双拼.\n") + read.message() };
    return {
        schemeFromId(read.value().value(Group, Key).trimmed()).value_or(ShuangpinScheme::Ziranma),
        {}
    };
}

platform::SaveResult writeShuangpinScheme(const QString& settingsFile, ShuangpinScheme scheme)
{
    if (settingsFile.isEmpty())
        return {};
    // Read afresh, so that what else the file holds stays.
    platform::SettingsRead read = platform::readSettingsFile(settingsFile);
    if (!read.ok())
        return platform::Failure { QStringLiteral("双拼方案无法保存.\n") + read.message() };
    read.value().setValue(Group, Key, schemeId(scheme));
    if (const platform::SaveResult saved = platform::writeSettingsFile(settingsFile, read.value());
        !saved.ok())
        return platform::Failure { QStringLiteral("双拼方案无法保存.\n") + saved.message() };
    return {};
}

} // namespace codetables
