// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/testing/codefiles.h"
#include "editor/logic/tableeditor.h"
#include "platform/prompts.h"

#include <QStringList>
#include <QTest>

#include <utility>

// What the edits asked and told, one line each: "? question", "! error", "i notice".
inline QString question(const QString& text) { return QStringLiteral("? ") + text; }
inline QString error(const QString& text) { return QStringLiteral("! ") + text; }
inline QString notice(const QString& text) { return QStringLiteral("i ") + text; }

// Records every prompt and answers each question with `answer`.
class RecordedPrompts final : public platform::Prompts {
public:
    bool confirm(const QString& text) override
    {
        shown << question(text);
        return answer;
    }
    void showError(const QString& text) override { shown << error(text); }
    void showNotice(const QString& text) override { shown << notice(text); }

    bool answer = true;
    QStringList shown;
};

inline const QString ShuangpinFile = QStringLiteral("SpellCode.txt");
inline const QString FiveStrokeFile = QStringLiteral("fiveCode.txt");

// A program folder with code files, the editor's table loaded from one of them, and the edits.
struct EditFixture {
    ProgramFolder folder;
    codetables::CodeTable table;
    RecordedPrompts prompts;
    editor::TableEditor edits { table, folder.path(), prompts };
    QStringList loadReports; // what the last load told, apart from the edits' prompts

    // Writes both files (either may be empty) and loads the selected one, as the window does.
    void load(
        codetables::CodeKind selected, const QString& shuangpinText, const QString& fiveStrokeText)
    {
        QVERIFY(folder.writeText(ShuangpinFile, shuangpinText));
        QVERIFY(folder.writeText(FiveStrokeFile, fiveStrokeText));
        reload(selected);
    }
    void reload(codetables::CodeKind selected)
    {
        edits.load(selected);
        loadReports = std::exchange(prompts.shown, {});
    }
    [[nodiscard]] QString fileText(codetables::CodeKind selected) const
    {
        return platform::decodeGbk(folder.read(
            selected == codetables::CodeKind::FiveStroke ? FiveStrokeFile : ShuangpinFile));
    }
};
