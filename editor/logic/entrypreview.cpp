// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/entrypreview.h"

namespace editor {

namespace {

    // The codes of an entry as the file keeps them, "|k|kh|khk|", shown as the learner types
    // them: k kh khk.
    QString shownCodes(const QString& stored)
    {
        return stored.split(u'|', Qt::SkipEmptyParts).join(u' ');
    }

} // namespace

EntryPreview previewEntries(
    const codetables::CodeTable& table, QStringView typedText, CodeKind selected)
{
    const QString text = trimInput(typedText);
    if (text.isEmpty() || table.kind != selected || !table.complete)
        return {};
    const QString key = keyText(text, selected);
    QStringList codes;
    const qsizetype entries = table.entryCount();
    for (qsizetype i = 0; i < entries; ++i) {
        if (table.Texts.at(i) == key)
            codes << shownCodes(table.Codes.at(i));
    }
    if (codes.isEmpty())
        return { QStringLiteral("库中没有 ") + key,
            QStringLiteral("添加将加入新的一条; 删除与改动找不到它.") };
    return { QStringLiteral("库中 ") + key + QStringLiteral(": ")
            + codes.join(QStringLiteral("; ")),
        QStringLiteral("删除将删去这 %1 条; 改动将改第一条 (%2).")
            .arg(codes.size())
            .arg(codes.first()) };
}

} // namespace editor
