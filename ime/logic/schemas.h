// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codetables/shuangpinscheme.h"
#include "ime/logic/chordalgebra.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ime {

// One Rime schema file: its id and its whole text (UTF-8 when written).
struct SchemaFile {
    QString id;
    QString text;
    [[nodiscard]] QString fileName() const { return id + QStringLiteral(".schema.yaml"); }
};

// A shuangpin scheme of Rime's whose speller and translator a chord schema takes over by
// reference (__include), so that nothing of its data is copied: Debian's double_pinyin (Ziranma,
// as Chordlet's code/SpellCode.txt), and the same way double_pinyin_flypy, … (the "rime" fields
// of codetables/schemes.json).
struct ShuangpinScheme {
    QString baseSchema; // the Rime schema it is read from
    QString schemaId; // the chord schema's id
    QString name; // the chord schema's name, as the schema menu shows it
    QString schemeName; // the scheme's own name, for the description
};

// "双打·双拼": Ziranma over luna_pinyin (phrases and whole sentences), simplified output.
[[nodiscard]] const ShuangpinScheme& ziranmaScheme();
// The chord schema of the learner's scheme ("双拼方案"), as its row of the schemes' table has it:
// Ziranma's above; the others chordlet_shuangpin_<id> over double_pinyin_<id>, named
// 双打·<scheme>.
[[nodiscard]] ShuangpinScheme shuangpinScheme(codetables::ShuangpinScheme scheme);

// Every chord schema Chordlet writes: the shuangpin one of each scheme, then chordlet_wubi86 and
// chordlet_letters.
[[nodiscard]] QStringList allChordletSchemaIds();

// The chord schemas a learner of `scheme` is offered, in this order: the shuangpin one of the
// scheme (双打·双拼 for Ziranma), 双打·五笔 (chordlet_wubi86), 双打·字母 (chordlet_letters).
[[nodiscard]] QStringList chordletSchemaIds(
    codetables::ShuangpinScheme scheme = codetables::ShuangpinScheme::Ziranma);

// How a schema gathers the keys of a stroke. The ids, names and everything but the stroke engine
// are the same in both forms.
enum class SchemaForm {
    // Chordlet's own processor, chordlet_strokes of the Rime plugin librime-chordlet: strokes as
    // the practice windows gather them (a stroke ends at its first key-up).
    Plugin,
    // Rime's chord_composer with rules made from the chord table, where the plugin is not
    // installed (a stroke ends when every key is up).
    ChordComposer,
};

// The chord schemas made from the keyboard's chord table (the article window's), in one form, or
// why the table could not be written as schemas.
using SchemaSet = platform::Result<std::vector<SchemaFile>>;
[[nodiscard]] SchemaSet chordletSchemas(const chords::ChordKeyboard& keyboard, SchemaForm form);

// The scheme as Rime's own schema types it from letter keys, with a prism of its own and the same
// switches as the chord schemas (the benchmark's baseline: Debian's prebuilt prisms of
// double_pinyin are stale against its dictionary).
[[nodiscard]] SchemaFile plainShuangpinSchema(const ShuangpinScheme& scheme);

// Whether a schema file is one that Chordlet wrote (its first line says so): the set-up replaces
// and removes those, and never a file of the learner's.
[[nodiscard]] bool isChordletSchemaFile(const QByteArray& text);

// A text as a YAML scalar in single quotes.
[[nodiscard]] QString yamlQuoted(const QString& text);

} // namespace ime
