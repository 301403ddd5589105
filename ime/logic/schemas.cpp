// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/schemas.h"

#include "chords/chordkeyboard.h"

#include <optional>

namespace ime {

namespace {

    const QString SchemaVersion = QStringLiteral("'0.1'");

    const QByteArray FirstLine = "# Rime schema, written by Chordlet";

    QString header(const QString& id, SchemaForm form)
    {
        const QString engine = form == SchemaForm::Plugin
            ? QStringLiteral("Chordlet's processor chordlet_strokes (the plugin librime-chordlet)")
            : QStringLiteral("Rime's chord_composer (no plugin needed)");
        return QString::fromLatin1(FirstLine)
            + QStringLiteral(
                " (chordlet_rime_schemas) from its chord table.\n"
                "# Strokes are gathered by %2.\n"
                "# Chordlet writes it anew: change it through a %1.custom.yaml patch of your own.\n"
                "# encoding: utf-8\n\n")
                  .arg(id, engine);
    }

    // The schema block; `dependencies` is the YAML value of schema/dependencies, or empty.
    QString schemaBlock(const QString& id, const QString& name, const QStringList& description,
        const QString& dependencies)
    {
        QString text = QStringLiteral("schema:\n  schema_id: %1\n  name: %2\n  version: %3\n"
                                      "  author:\n    - Chordlet\n  description: |\n")
                           .arg(id, name, SchemaVersion);
        for (const QString& line : description)
            text += QStringLiteral("    ") + line + u'\n';
        if (!dependencies.isEmpty())
            text += QStringLiteral("  dependencies:\n    ") + dependencies + u'\n';
        return text + u'\n';
    }

    QString includeOf(const QString& base, const QString& path)
    {
        return QStringLiteral("__include: %1.schema:/%2").arg(base, path);
    }

    // Sections taken over whole from the base schema.
    QString includedSections(const QString& base, const QStringList& sections)
    {
        QString text;
        for (const QString& section : sections)
            text += QStringLiteral("%1:\n  %2\n\n").arg(section, includeOf(base, section));
        return text;
    }

    // The base schema's speller, reverse lookup, punctuator, key binder and recognizer, and its
    // translator with a prism of the schema's own, compiled at deployment: Debian's prebuilt prism
    // of double_pinyin is stale against the dictionary (ud gives 栓 for 双 there).
    QString baseSectionsWithOwnPrism(const QString& base, const QString& id)
    {
        return includedSections(base,
                   { QStringLiteral("speller"), QStringLiteral("reverse_lookup"),
                       QStringLiteral("punctuator"), QStringLiteral("key_binder"),
                       QStringLiteral("recognizer") })
            + QStringLiteral("translator:\n  %1\n  prism: %2\n")
                  .arg(includeOf(base, "translator"), id);
    }

    // The stroke engine comes right after ascii_composer, so that every physical key of a stroke
    // reaches it first: the recognizer would take physical keys raw while its patterns match the
    // input (after five-stroke's "z" prefix, or a capital), and the key binder would take the
    // comma and the full stop of chords such as M+, and M+. away for paging while a menu shows.
    QString strokeProcessor(SchemaForm form)
    {
        return form == SchemaForm::Plugin ? QStringLiteral("chordlet_strokes")
                                          : QStringLiteral("chord_composer");
    }

    // The processors of a shuangpin or five-stroke schema; `form` none: typed from letter keys.
    QString engineOf(const QString& base, std::optional<SchemaForm> form)
    {
        QStringList processors { QStringLiteral("ascii_composer"), QStringLiteral("recognizer"),
            QStringLiteral("key_binder"), QStringLiteral("speller"), QStringLiteral("punctuator"),
            QStringLiteral("selector"), QStringLiteral("navigator"),
            QStringLiteral("express_editor") };
        if (form)
            processors.insert(1, strokeProcessor(*form));
        QString text
            = QStringLiteral("engine:\n  %1\n  processors:\n").arg(includeOf(base, "engine"));
        for (const QString& processor : processors)
            text += QStringLiteral("    - ") + processor + u'\n';
        return text + u'\n';
    }

    QString chordComposerBlock(const ChordAlgebra& algebra, bool withShift)
    {
        QString text = QStringLiteral("chord_composer:\n  alphabet: %1\n  algebra:\n")
                           .arg(yamlQuoted(algebra.alphabet));
        for (const QString& rule : algebra.rules)
            text += QStringLiteral("    - ") + yamlQuoted(rule) + u'\n';
        // While keys are held, the preedit shows at the caret what the chord will type.
        text
            += QStringLiteral("  prompt_format:\n    - %1\n").arg(yamlQuoted("xform/^(.+)$/[$1]/"));
        if (withShift)
            text += QStringLiteral("  use_shift: true\n");
        return text + u'\n';
    }

    QStringList strokeHelp(SchemaForm form)
    {
        QStringList help { QStringLiteral(
            "每一击左手打一个字母、右手打一个字母：各手一个键打本手的字母，") };
        if (form == SchemaForm::Plugin)
            return help << QStringLiteral(
                       "两个键并击打另一只手的字母。和练习窗口一样，一击在第一个键")
                        << QStringLiteral("松开时结束，还按着的键不再算数，接着按下的键是下一击。");
        return help << QStringLiteral(
                   "两个键并击打另一只手的字母。一击在所有键都松开时结束（练习窗口里")
                    << QStringLiteral(
                           "是第一个键松开时），所以下一击要等这一击的键全部松开再按下。");
    }

    // The stroke engine's own settings: chord_composer's rules; the plugin needs none.
    struct Strokes {
        SchemaForm form;
        const ChordAlgebra& algebra;
        [[nodiscard]] QString block(bool withShift) const;
    };

    QString Strokes::block(bool withShift) const
    {
        return form == SchemaForm::ChordComposer ? chordComposerBlock(algebra, withShift)
                                                 : QString();
    }

    SchemaFile wubiSchema(const Strokes& strokes)
    {
        const QString base = QStringLiteral("wubi86");
        const QString id = QStringLiteral("chordlet_wubi86");
        QString text = header(id, strokes.form)
            + schemaBlock(id, QStringLiteral("双打·五笔"),
                QStringList { QStringLiteral("双打并击打五笔86码（五笔86词库，z 键拼音反查）。") }
                    + strokeHelp(strokes.form),
                includeOf(base, "schema/dependencies"))
            + QStringLiteral("switches:\n  %1\n\n").arg(includeOf(base, "switches"))
            + engineOf(base, strokes.form) + strokes.block(false)
            + baseSectionsWithOwnPrism(base, id);
        return { id, text };
    }

    // No speller and no translator: the stroke engine commits every letter a stroke sends that
    // no processor takes, so a stroke's letters reach the program at once. Shift held makes
    // capitals, so a Shift tap must not switch to 西文 with the stroke left half done.
    SchemaFile lettersSchema(const Strokes& strokes)
    {
        const QString id = QStringLiteral("chordlet_letters");
        QString text = header(id, strokes.form)
            + schemaBlock(id, QStringLiteral("双打·字母"),
                QStringList {
                    QStringLiteral("双打并击打出的字母原样上屏（英文），按住 Shift 为大写。") }
                    + strokeHelp(strokes.form),
                {})
            + QStringLiteral("switches:\n  - name: ascii_mode\n    reset: 0\n"
                             "    states: [ 字母, 西文 ]\n\n"
                             "engine:\n  processors:\n    - ascii_composer\n"
                             "    - %1\n    - express_editor\n"
                             "  segmentors: []\n  translators: []\n\n")
                  .arg(strokeProcessor(strokes.form))
            + strokes.block(true)
            + QStringLiteral(
                "ascii_composer:\n  switch_key:\n    Shift_L: noop\n    Shift_R: noop\n"
                "    Control_L: noop\n    Control_R: noop\n    Caps_Lock: clear\n"
                "    Eisu_toggle: clear\n");
        return { id, text };
    }

} // namespace

const ShuangpinScheme& ziranmaScheme()
{
    static const ShuangpinScheme scheme = shuangpinScheme(codetables::ShuangpinScheme::Ziranma);
    return scheme;
}

ShuangpinScheme shuangpinScheme(codetables::ShuangpinScheme scheme)
{
    const codetables::ShuangpinSchemeRow& row = codetables::schemeRow(scheme);
    return { row.rimeBaseSchema.toString(), row.rimeSchemaId.toString(),
        row.rimeSchemaName.toString(), row.rimeSchemeName.toString() };
}

QStringList allChordletSchemaIds()
{
    QStringList ids;
    for (codetables::ShuangpinScheme scheme : codetables::ShuangpinSchemes)
        ids << shuangpinScheme(scheme).schemaId;
    return ids << QStringLiteral("chordlet_wubi86") << QStringLiteral("chordlet_letters");
}

QStringList chordletSchemaIds(codetables::ShuangpinScheme scheme)
{
    return { shuangpinScheme(scheme).schemaId, QStringLiteral("chordlet_wubi86"),
        QStringLiteral("chordlet_letters") };
}

bool isChordletSchemaFile(const QByteArray& text) { return text.startsWith(FirstLine); }

QString yamlQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

namespace {

    // `strokes` none: the scheme typed from letter keys.
    SchemaFile shuangpinSchema(const ShuangpinScheme& scheme, const Strokes* strokes)
    {
        const QString& base = scheme.baseSchema;
        const QString& id = scheme.schemaId;
        const SchemaForm form = strokes ? strokes->form : SchemaForm::Plugin;
        const QStringList description = strokes
            ? QStringList { QStringLiteral("双打并击打%1（朙月拼音词库，简化字，可打词组和整句）。")
                                .arg(scheme.schemeName) }
                + strokeHelp(form)
            : QStringList { QStringLiteral("%1，按键直接打（对照用）。").arg(scheme.schemeName) };
        QString text = (strokes ? header(id, form)
                                : QStringLiteral("# Rime schema: %1 typed from letter keys.\n\n")
                                      .arg(scheme.schemeName))
            + schemaBlock(id, scheme.name, description, includeOf(base, "schema/dependencies"))
            // The base schema's switches, but simplified characters from the start.
            + QStringLiteral("switches:\n  - name: ascii_mode\n    reset: 0\n"
                             "    states: [ 中文, 西文 ]\n  - name: full_shape\n"
                             "    states: [ 半角, 全角 ]\n  - name: simplification\n    reset: 1\n"
                             "    states: [ 漢字, 汉字 ]\n  - name: ascii_punct\n"
                             "    states: [ 。，, ．， ]\n\n")
            + engineOf(base, strokes ? std::optional(form) : std::nullopt)
            + (strokes ? strokes->block(false) : QString()) + baseSectionsWithOwnPrism(base, id);
        return { id, text };
    }

} // namespace

SchemaFile plainShuangpinSchema(const ShuangpinScheme& scheme)
{
    return shuangpinSchema(scheme, nullptr);
}

SchemaSet chordletSchemas(const chords::ChordKeyboard& keyboard, SchemaForm form)
{
    const platform::Result<ChordAlgebra> plain = chordAlgebra(keyboard, false);
    if (!plain.ok())
        return plain.failure();
    const platform::Result<ChordAlgebra> shifted = chordAlgebra(keyboard, true);
    if (!shifted.ok())
        return shifted.failure();
    const Strokes strokes { form, plain.value() };
    std::vector<SchemaFile> files;
    for (codetables::ShuangpinScheme scheme : codetables::ShuangpinSchemes)
        files.push_back(shuangpinSchema(shuangpinScheme(scheme), &strokes));
    files.push_back(wubiSchema(strokes));
    files.push_back(lettersSchema(Strokes { form, shifted.value() }));
    return files;
}

} // namespace ime
