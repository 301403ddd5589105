// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/hand.h"
#include "chords/keymode.h"
#include "codetables/codekind.h"
#include "codetables/shuangpinscheme.h"

#include <QString>
#include <QStringView>

#include <optional>

// The kinds the practice record keeps, and the one place where each is turned into the text the
// record file stores. The texts never change: records written by every earlier version read the
// same.
namespace record {

// The window a run was practised in: "key", "article".
enum class Window { KeyPractice, Article };

// Where the items of a run come from: random letters, a practice file, the weakest strokes of the
// record, an article, a lesson of the course 双打入门: "random", "file", "weak", "article",
// "course".
enum class SourceKind { Random, File, Weak, Article, Course };

// The shuangpin scheme of an article run, the learner's own ("双拼方案", the one enum of the code
// tables): stored as the word its row of codetables/schemes.json gives ("record": Ziranma
// "ziranma", Xiaohe "flypy", …).
using Scheme = codetables::ShuangpinScheme;

// The kind of a keyboard check: "quick" (what every check asked before there were kinds), "full".
enum class CheckKind { Quick, Full };

// How a combination of a keyboard check ended: every key reported down at once, not all of them
// reported while held past the time-out (the keyboard's fault), or left by the learner before
// they all arrived (no one's): "arrived", "lost", "skipped".
enum class CombinationState { Arrived, Lost, Skipped };

// Stored texts. Hands practised (chords::KeyMode): "both", "left", "right"; a hand: "left",
// "right"; a code kind: "shuangpin", "fivestroke", "english".
[[nodiscard]] QString storedText(Window window);
[[nodiscard]] QString storedText(SourceKind kind);
[[nodiscard]] QString storedText(chords::KeyMode hands);
[[nodiscard]] QString storedText(chords::Hand hand);
[[nodiscard]] QString storedText(codetables::CodeKind kind);
[[nodiscard]] QString storedText(Scheme scheme);
[[nodiscard]] QString storedText(CheckKind kind);
[[nodiscard]] QString storedText(CombinationState state);
// An empty text for none.
template <typename Kind> [[nodiscard]] QString storedText(const std::optional<Kind>& kind)
{
    return kind ? storedText(*kind) : QString();
}

// The kind a stored text names; none for a text that names none of them (an empty field, or a
// kind of a later version).
template <typename Kind> [[nodiscard]] std::optional<Kind> fromStoredText(QStringView text);

} // namespace record
