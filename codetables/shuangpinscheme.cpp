// SPDX-License-Identifier: GPL-3.0-or-later
#include "codetables/shuangpinscheme.h"

#include "platform/settingsfile.h"

namespace codetables {

namespace {

    // Group and Key name the one entry of the settings file that holds the scheme's id.
    const QString Group = QStringLiteral("codes");
    const QString Key = QStringLiteral("shuangpin_scheme");

} // namespace

QString schemeId(ShuangpinScheme scheme) { return schemeRow(scheme).id.toString(); }

std::optional<ShuangpinScheme> schemeFromId(QStringView id)
{
    // Schemes are tried in the order they are offered, and the first row whose id matches is
    // returned; an unknown id gives nullopt.
    for (ShuangpinScheme scheme : ShuangpinSchemes) {
        if (schemeRow(scheme).id == id)
            return scheme;
    }
    return std::nullopt;
}

QString schemeName(ShuangpinScheme scheme) { return schemeRow(scheme).name.toString(); }

QString shuangpinFileName(ShuangpinScheme scheme) { return schemeRow(scheme).tableFile.toString(); }

platform::Result<ShuangpinScheme> readShuangpinScheme(const QString& settingsFile)
{
    // An empty path means settings are not kept, so no file is read.
    if (settingsFile.isEmpty())
        return ShuangpinScheme::Ziranma;
    const platform::SettingsRead read = platform::readSettingsFile(settingsFile);
    if (!read.ok())
        return platform::Failure { QStringLiteral("选项文件无法读取,本次使用自然码双拼.\n")
            + read.message() };
    // Blanks around the id in the file are dropped before it is matched; an id that matches no row
    // falls back to Ziranma instead of failing.
    return schemeFromId(read.value().value(Group, Key).trimmed())
        .value_or(ShuangpinScheme::Ziranma);
}

platform::SaveResult writeShuangpinScheme(const QString& settingsFile, ShuangpinScheme scheme)
{
    if (settingsFile.isEmpty())
        return {};
    // Read afresh, so that what else the file holds stays.
    platform::SettingsRead read = platform::readSettingsFile(settingsFile);
    // Returns before anything is written, so a file that could not be read is never written over.
    if (!read.ok())
        return platform::Failure { QStringLiteral("双拼方案无法保存.\n") + read.message() };
    // Only this key changes in the settings just read; the write puts the rest back as it was.
    read.value().setValue(Group, Key, schemeId(scheme));
    if (const platform::SaveResult saved = platform::writeSettingsFile(settingsFile, read.value());
        !saved.ok())
        return platform::Failure { QStringLiteral("双拼方案无法保存.\n") + saved.message() };
    return {};
}

} // namespace codetables
