// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/logic/custompatch.h"

#include <yaml-cpp/yaml.h>

namespace ime {

namespace {

    const char* const ListKey = "schema_list";
    const char* const AppendKey = "schema_list/+";

    // A key's value that is a list. A key that is missing gives a node that throws when asked
    // its type.
    bool isList(const YAML::Node& node) { return node.IsDefined() && node.IsSequence(); }

    // The ids of a schema list: entries "- schema: id".
    QStringList idsOf(const YAML::Node& list)
    {
        QStringList ids;
        if (!isList(list))
            return ids;
        for (const YAML::Node& entry : list) {
            if (entry.IsMap() && entry["schema"] && entry["schema"].IsScalar())
                ids << QString::fromStdString(entry["schema"].Scalar());
        }
        return ids;
    }

    CustomPatch invalid(const QString& problem)
    {
        return { CustomPatch::Outcome::Invalid, {}, problem };
    }

} // namespace

CustomPatch listSchemas(const QByteArray& existing, const QStringList& schemaIds)
{
    YAML::Node root;
    try {
        root = YAML::Load(existing.toStdString());
    } catch (const YAML::Exception& error) {
        return invalid(QStringLiteral("第 %1 行有 YAML 错误（%2）")
                           .arg(error.mark.line + 1)
                           .arg(QString::fromStdString(error.msg)));
    }
    if (root.IsNull())
        root = YAML::Node(YAML::NodeType::Map);
    if (!root.IsMap())
        return invalid(QStringLiteral("内容不是 Rime 读取的映射（键: 值）"));
    // Read through constant nodes: a lookup on a changeable one adds the key.
    const YAML::Node& document = root;
    if (!document["patch"] || document["patch"].IsNull())
        root["patch"] = YAML::Node(YAML::NodeType::Map);
    else if (!document["patch"].IsMap())
        return invalid(QStringLiteral("其中的 patch 不是映射（键: 值）"));
    YAML::Node patch;
    patch.reset(root["patch"]);
    const YAML::Node& edits = patch;
    for (const char* key : { ListKey, AppendKey }) {
        if (edits[key] && !edits[key].IsSequence() && !edits[key].IsNull())
            return invalid(QStringLiteral("其中的 %1 不是列表").arg(QLatin1String(key)));
    }

    const QStringList listed = idsOf(edits[ListKey]) + idsOf(edits[AppendKey]);
    QStringList missing;
    for (const QString& id : schemaIds)
        if (!listed.contains(id))
            missing << id;
    if (missing.isEmpty())
        return {};

    // Where the learner replaces the whole list, the schemas join that list.
    const char* key = isList(edits[ListKey]) ? ListKey : AppendKey;
    if (!isList(edits[key]))
        patch[key] = YAML::Node(YAML::NodeType::Sequence);
    YAML::Node list;
    list.reset(patch[key]);
    for (const QString& id : missing) {
        YAML::Node entry(YAML::NodeType::Map);
        entry["schema"] = id.toStdString();
        list.push_back(entry);
    }
    YAML::Emitter out;
    out << root;
    if (!out.good())
        return invalid(QString::fromStdString(out.GetLastError()));
    return { CustomPatch::Outcome::Changed, QByteArray(out.c_str()) + '\n', {} };
}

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
