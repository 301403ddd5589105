// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/custompatch.h"

#include "ime/logic/yamlerrors.h"
#include "platform/result.h"

#include <QStringDecoder>

#include <yaml-cpp/yaml.h>

#include <optional>
#include <set>
#include <vector>

namespace ime {

namespace {

    // A schema counts as listed when its id appears under either of these two keys.
    const char* const ListKey = "schema_list";
    const char* const AppendKey = "schema_list/+";
    const QByteArray PatchKey = "patch";

    // The marks at the end of the lines the set-up adds. The first added line says so when the
    // learner's text ended without a line break, which the set-up then had to add; the first line
    // of a file the set-up made says that too.
    const QByteArray Added = "# 由 Chordlet 加入";
    // ownText tests this mark before Added, and each mark is only recognised at the very end of a
    // line.
    const QByteArray AddedAfterOpenEnd = "# 由 Chordlet 加入：原文件末尾没有换行";
    const QByteArray Created = "# 由 Chordlet 建立";

    // Index 0 gives "schema_list/@before 0", index 1 gives "schema_list/@before 1", and so on, so
    // the missing ids keep their order at the front of Rime's list.
    QByteArray beforeMark(int index) { return "schema_list/@before " + QByteArray::number(index); }

    // A file as lines, each with its line break ("\n" or "\r\n"), the last perhaps without.
    using Lines = std::vector<QByteArray>;

    // The text is cut after each '\n', so joining the lines gives back the exact bytes. For
    // example, "a\r\nb" becomes "a\r\n" and "b", and empty text gives no lines.
    Lines linesOf(const QByteArray& text)
    {
        Lines lines;
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf('\n', start);
            end = end < 0 ? text.size() : end + 1;
            lines.push_back(text.mid(start, end - start));
            start = end;
        }
        return lines;
    }

    QByteArray joined(const Lines& lines)
    {
        QByteArray text;
        for (const QByteArray& line : lines)
            text += line;
        return text;
    }

    QByteArray withoutBreak(QByteArray line)
    {
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

    // The file's own line break: that of its first line that has one.
    QByteArray lineBreakOf(const Lines& lines)
    {
        // When no line has a break (an empty file, or one unterminated line), "\n" is used.
        for (const QByteArray& line : lines)
            if (line.endsWith('\n'))
                return line.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
        return "\n";
    }

    // The learner's text without the lines the set-up added.
    struct Own {
        QByteArray text;
        bool hadAdded = false;
        bool created = false;
    };

    // Each line ending in one of the three marks is dropped and noted; every other line is kept
    // byte for byte.
    Own ownText(const QByteArray& existing)
    {
        Own own;
        Lines kept;
        bool openEnd = false;
        for (const QByteArray& line : linesOf(existing)) {
            const QByteArray bare = withoutBreak(line);
            if (bare.endsWith(AddedAfterOpenEnd))
                openEnd = true;
            else if (bare.endsWith(Created))
                own.created = true;
            else if (!bare.endsWith(Added))
                kept.push_back(line);
            else
                own.hadAdded = true;
        }
        // Any of the three marks counts as set-up lines being present.
        own.hadAdded = own.hadAdded || openEnd || own.created;
        // The open-end mark means the set-up added a break to the learner's last line. Only the
        // last line can lack a break, so that line is the last kept one. For example, "a: 1" plus
        // added lines comes back as "a: 1" again.
        if (openEnd && !kept.empty()) {
            const QByteArray lineBreak = lineBreakOf(kept);
            if (kept.back().endsWith(lineBreak))
                kept.back().chop(lineBreak.size());
        }
        own.text = joined(kept);
        return own;
    }

    // The text is decoded only to learn whether any byte sequence is invalid; the decoded string
    // itself is thrown away.
    bool isUtf8(const QByteArray& bytes)
    {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(decoder.decode(bytes));
        return !decoder.hasError();
    }

    platform::Failure invalid(const QString& problem) { return { problem }; }

    // A key's value that is a list. A key that is missing gives a node that throws when asked
    // its type.
    bool isList(const YAML::Node& node) { return node.IsDefined() && node.IsSequence(); }

    // The ids of a schema list: entries "- schema: id".
    QStringList idsOf(const YAML::Node& list)
    {
        QStringList ids;
        if (!isList(list))
            return ids;
        // Entries that are not maps with a scalar "schema" are skipped rather than rejected.
        for (const YAML::Node& entry : list) {
            if (entry.IsMap() && entry["schema"] && entry["schema"].IsScalar())
                ids << QString::fromStdString(entry["schema"].Scalar());
        }
        return ids;
    }

    bool sameNode(const YAML::Node& a, const YAML::Node& b);

    // Two maps with the same entries, leaving out the keys in `ignored` on either side.
    bool sameMap(const YAML::Node& a, const YAML::Node& b, const std::set<std::string>& ignored)
    {
        // Keys that are not scalars are always kept. Entries are compared pair by pair in file
        // order, so the same entries in a different order count as different.
        auto entries = [&ignored](const YAML::Node& map) {
            std::vector<std::pair<YAML::Node, YAML::Node>> kept;
            for (const auto& entry : map)
                if (!entry.first.IsScalar() || !ignored.count(entry.first.Scalar()))
                    kept.emplace_back(entry.first, entry.second);
            return kept;
        };
        const auto left = entries(a);
        const auto right = entries(b);
        if (left.size() != right.size())
            return false;
        for (size_t i = 0; i < left.size(); ++i)
            if (!sameNode(left[i].first, right[i].first)
                || !sameNode(left[i].second, right[i].second))
                return false;
        return true;
    }

    bool sameNode(const YAML::Node& a, const YAML::Node& b)
    {
        // Tags must match as well as types. Null and undefined nodes of the same type count as
        // equal.
        if (a.Type() != b.Type() || a.Tag() != b.Tag())
            return false;
        switch (a.Type()) {
        case YAML::NodeType::Scalar: return a.Scalar() == b.Scalar();
        case YAML::NodeType::Sequence: {
            if (a.size() != b.size())
                return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (!sameNode(a[i], b[i]))
                    return false;
            return true;
        }
        case YAML::NodeType::Map: return sameMap(a, b, {});
        default: return true;
        }
    }

    platform::Result<YAML::Node> parsed(const QByteArray& text)
    {
        try {
            return YAML::Load(text.toStdString());
        } catch (const YAML::Exception& error) {
            return platform::Failure {
                QStringLiteral("有 YAML 错误（%1）").arg(yamlErrorText(error))
            };
        }
    }

    // The key node of `key` in a map, for where it stands in the file.
    std::optional<YAML::Node> keyNode(const YAML::Node& map, const std::string& key)
    {
        // The key node itself is returned because its Mark gives the line and column where the key
        // is written; indexing the map would give only the value.
        for (const auto& entry : map)
            if (entry.first.IsScalar() && entry.first.Scalar() == key)
                return entry.first;
        return std::nullopt;
    }

    // What the patch would be after `added`, read back as Rime reads it: each added key lists its
    // schema, and everything else is what the learner had.
    bool readsBack(const YAML::Node& own, const QByteArray& text,
        const std::vector<QByteArray>& keys, const QStringList& ids)
    {
        // The new text is parsed again. It passes only if each added key maps to its id in order,
        // the rest of the patch equals the learner's, and every top-level key other than patch is
        // unchanged.
        const platform::Result<YAML::Node> root = parsed(text);
        if (!root || !root->IsMap())
            return false;
        const YAML::Node& document = *root;
        const YAML::Node patch = document[PatchKey.toStdString()];
        if (!patch || !patch.IsMap())
            return false;
        std::set<std::string> ours;
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string key = keys[i].toStdString();
            ours.insert(key);
            const YAML::Node entry = patch[key];
            if (!entry || !entry.IsMap() || !entry["schema"] || !entry["schema"].IsScalar()
                || entry["schema"].Scalar() != ids.at(qsizetype(i)).toStdString())
                return false;
        }
        const bool hadPatch
            = own.IsMap() && own[PatchKey.toStdString()] && own[PatchKey.toStdString()].IsMap();
        if (hadPatch && !sameMap(own[PatchKey.toStdString()], patch, ours))
            return false;
        // With no patch map of the learner's, the new patch may hold only the added keys.
        if (!hadPatch && patch.size() != keys.size())
            return false;
        // An empty learner file parses as null, so it is compared as an empty map.
        const YAML::Node ownRoot = own.IsNull() ? YAML::Node(YAML::NodeType::Map) : own;
        return sameMap(ownRoot, document, { PatchKey.toStdString() });
    }

} // namespace

PatchResult listSchemas(const QByteArray& existing, const QStringList& schemaIds)
{
    if (!isUtf8(existing))
        return invalid(QStringLiteral("不是 UTF-8 编码的文字（Rime 只读 UTF-8 的设置文件）"));
    // Earlier set-up lines are stripped before parsing, so they are rebuilt rather than stacked.
    // Running the set-up twice gives the same text.
    const Own own = ownText(existing);
    const platform::Result<YAML::Node> loaded = parsed(own.text);
    if (!loaded)
        return invalid(loaded.message());
    const YAML::Node& root = *loaded;
    // A null root, from an empty file or one with only comments, is allowed.
    if (!root.IsNull() && !root.IsMap())
        return invalid(QStringLiteral("内容不是 Rime 读取的映射（键: 值）"));
    const YAML::Node patch = root.IsMap() ? root[PatchKey.toStdString()] : YAML::Node();
    // A bare "patch:" with no entries is null and counts as no patch. It is still defined, though,
    // so new lines go under that key.
    const bool hasPatch = patch.IsDefined() && !patch.IsNull();
    if (hasPatch && !patch.IsMap())
        return invalid(QStringLiteral("其中的 patch 不是映射（键: 值）"));
    for (const char* key : { ListKey, AppendKey }) {
        if (hasPatch && patch[key] && !patch[key].IsSequence() && !patch[key].IsNull())
            return invalid(QStringLiteral("其中的 %1 不是列表").arg(QLatin1String(key)));
    }
    const QStringList listed
        = hasPatch ? idsOf(patch[ListKey]) + idsOf(patch[AppendKey]) : QStringList();
    QStringList missing;
    for (const QString& id : schemaIds)
        if (!listed.contains(id))
            missing << id;
    // When nothing is missing, the result is no change if stripping left the text as it was.
    // Otherwise it is the stripped text, and the last value is true only when the set-up made the
    // file and nothing of the learner's remains.
    if (missing.isEmpty()) {
        if (own.text == existing)
            return CustomPatch {};
        return CustomPatch { true, own.text, own.created && own.text.isEmpty() };
    }
    std::vector<QByteArray> keys;
    // If the learner already has a key the set-up would add, the set-up fails rather than
    // overwrite that key.
    for (qsizetype i = 0; i < missing.size(); ++i) {
        keys.push_back(beforeMark(int(i)));
        if (hasPatch && patch[keys.back().toStdString()])
            return invalid(
                QStringLiteral("其中的 patch 已有 %1 一项，双打方案无法排到方案列表的最前面")
                    .arg(QString::fromLatin1(keys.back())));
    }
    // A patch written in flow style sits inside braces, where added block lines would not belong
    // to it.
    if (hasPatch && patch.Style() == YAML::EmitterStyle::Flow)
        return invalid(QStringLiteral(
            "其中的 patch 写在花括号 { } 里，无法只加几行；请把它改成每项一行的写法"));

    Lines lines = linesOf(own.text);
    const QByteArray lineBreak = lineBreakOf(lines);
    // Where the added lines go, and how far they are indented.
    size_t at = lines.size();
    int indent = 2;
    Lines added;
    // Mark lines count from zero, so the lines go just after the patch key. Their indent matches
    // the patch's first entry, or is the key's column plus 2. For example, entries at column 4
    // give an indent of 4.
    if (root.IsMap() && patch.IsDefined()) {
        const std::optional<YAML::Node> key = keyNode(root, PatchKey.toStdString());
        if (!key || key->Mark().is_null())
            return invalid(QStringLiteral("找不到 patch 所在的行"));
        at = size_t(key->Mark().line) + 1;
        indent = key->Mark().column + 2;
        if (hasPatch && patch.size() > 0 && !patch.begin()->first.Mark().is_null())
            indent = patch.begin()->first.Mark().column;
    } else {
        // With no patch key, a new "patch:" line is appended at the column of the root's first
        // key, and its entries go 2 columns deeper. A file that was empty, or that only the set-up
        // made, also gets a header line.
        int column = 0;
        if (root.IsMap() && root.size() > 0 && !root.begin()->first.Mark().is_null())
            column = root.begin()->first.Mark().column;
        indent = column + 2;
        if (own.text.isEmpty() && (existing.isEmpty() || own.created))
            added.push_back("# Rime 的设置补丁  " + Created + lineBreak);
        added.push_back(QByteArray(column, ' ') + "patch:  " + Added + lineBreak);
    }
    if (at > lines.size())
        return invalid(QStringLiteral("找不到 patch 所在的行"));
    // Each added line has this form: `  "schema_list/@before 0": {schema: ID}  # mark`.
    for (qsizetype i = 0; i < missing.size(); ++i)
        added.push_back(QByteArray(indent, ' ') + '"' + keys[size_t(i)]
            + "\": {schema: " + missing.at(i).toUtf8() + "}  " + Added + lineBreak);
    // A last line without a line break gets one before what follows it.
    if (at > 0 && !lines[at - 1].endsWith('\n')) {
        // Only the file's last line can lack a break. It gets one here, and the first added line's
        // mark becomes the open-end mark so that ownText can later remove that break.
        lines[at - 1] += lineBreak;
        QByteArray& first = added.front();
        first.chop(Added.size() + lineBreak.size());
        first += AddedAfterOpenEnd + lineBreak;
    }
    lines.insert(lines.begin() + qsizetype(at), added.begin(), added.end());
    const QByteArray text = joined(lines);
    if (text == existing)
        return CustomPatch {};
    // The text is read back to catch layouts where the inserted lines would not land inside the
    // patch as intended.
    if (!readsBack(root, text, keys, missing))
        return invalid(QStringLiteral("加入双打方案后的内容读不回来（patch 的写法特殊）"));
    return CustomPatch { true, text, false };
}

// Every marked line is removed. The text is not parsed and UTF-8 is not checked, and a file with
// no marks gives no change.
CustomPatch unlistSchemas(const QByteArray& existing)
{
    const Own own = ownText(existing);
    if (!own.hadAdded)
        return {};
    return { true, own.text, own.created && own.text.isEmpty() };
}

// This is true when any line carries one of the set-up's marks.
bool hasSetupLines(const QByteArray& existing) { return ownText(existing).hadAdded; }

// These are the schemas the learner listed under patch, leaving out the set-up's lines. Text that
// does not parse, or has no patch map, gives an empty list.
QStringList ownListedSchemas(const QByteArray& existing)
{
    const platform::Result<YAML::Node> loaded = parsed(ownText(existing).text);
    if (!loaded || !loaded->IsMap())
        return {};
    const YAML::Node& root = *loaded;
    const YAML::Node patch = root[PatchKey.toStdString()];
    if (!patch.IsDefined() || !patch.IsMap())
        return {};
    return idsOf(patch[ListKey]) + idsOf(patch[AppendKey]);
}

// The value is var/last_build_time. It is 0 when the value is missing, not an integer (as<> then
// throws), or when the text does not parse.
qint64 lastBuildTime(const QByteArray& userSettings)
{
    try {
        const YAML::Node root = YAML::Load(userSettings.toStdString());
        if (!root.IsMap() || !root["var"] || !root["var"].IsMap()
            || !root["var"]["last_build_time"])
            return 0;
        return root["var"]["last_build_time"].as<qint64>();
    } catch (const YAML::Exception&) {
        return 0;
    }
}

// This is the deployed file's top-level schema_list. A YAML error gives an empty list.
QStringList deployedSchemaList(const QByteArray& deployedDefault)
{
    try {
        const YAML::Node root = YAML::Load(deployedDefault.toStdString());
        return root.IsMap() ? idsOf(root[ListKey]) : QStringList();
    } catch (const YAML::Exception&) {
        return {};
    }
}

} // namespace ime
