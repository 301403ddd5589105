// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/testing/rimeharness.h"

#include "ime/logic/rimekeys.h"
#include "ime/plugin/chordletapi.h"
#include "ime/testing/rimeplugins.h"
#include "platform/virtualkeys.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <atomic>

#include <rime_api.h>

namespace ime::testing {

namespace {

    // Every librime call in this file goes through the API table that this returns.
    RimeApi* rime() { return rime_get_api(); }

    // Holds the "deploy" notices of the current deploy() only, separated by spaces. They are
    // quoted in the problem when a schema was not built.
    QString deployNotices;

    // Notices of any other type are ignored.
    void onNotification(void*, RimeSessionId, const char* type, const char* value)
    {
        if (QByteArray(type) == "deploy")
            deployNotices += QString::fromUtf8(value) + u' ';
    }

    constexpr int ShiftLeftKeysym = 0xffe1;
    constexpr int ShiftRightKeysym = 0xffe2;

    // The generic Shift and either side all count, so any of them marks the other keys as shifted.
    bool isShift(int virtualKey)
    {
        return virtualKey == platform::vk::Shift || virtualKey == RimeHarness::LeftShift
            || virtualKey == RimeHarness::RightShift;
    }

    // The plugin's clock: any start will do.
    std::atomic<unsigned long long> scriptedNow { 1000000 };
    // Handed to the plugin in deploy(). Only advance() moves it, and it is a single global that
    // every harness shares.
    unsigned long long scriptedClock() { return scriptedNow.load(); }

    // The keysym a key sends on a US layout, Shift held or not.
    int keysymOf(int virtualKey, bool shift)
    {
        if (virtualKey == platform::vk::Shift || virtualKey == RimeHarness::LeftShift)
            return ShiftLeftKeysym;
        if (virtualKey == RimeHarness::RightShift)
            return ShiftRightKeysym;
        // A shifted letter keeps its virtual-key code, which is the capital's ASCII code and so
        // its keysym.
        if (shift && virtualKey >= 'A' && virtualKey <= 'Z')
            return virtualKey;
        if (shift && virtualKey >= '0' && virtualKey <= '9')
            return QByteArray(")!@#$%^&*(").at(virtualKey - '0');
        // Only these three punctuation keys have shifted symbols here. Any other shifted key falls
        // through to its unshifted keysym.
        if (shift) {
            switch (virtualKey) {
            case platform::vk::Semicolon: return ':';
            case platform::vk::Comma: return '<';
            case platform::vk::FullStop: return '>';
            default: break;
            }
        }
        switch (virtualKey) {
        case platform::vk::Minus: return '-';
        case platform::vk::Equals: return '=';
        case platform::vk::Slash: return '/';
        // Every other key, letters and digits included, takes the character that rimeKeyChar
        // gives.
        default: return rimeKeyChar(virtualKey).unicode();
        }
    }

    bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A short write counts as a failure, just as a failed open does.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }

    // librime's logging and modules are set up once a process.
    RimeTraits traitsFor(const QByteArray& userFolder, const QByteArray& logFolder)
    {
        RIME_STRUCT(RimeTraits, traits);
        // These are static so that the pointers placed in the returned traits stay valid after
        // this returns. Each call replaces them, which leaves only the latest folders valid.
        static QByteArray user, log;
        user = userFolder;
        log = logFolder;
        traits.shared_data_dir = "/usr/share/rime-data";
        traits.user_data_dir = user.constData();
        traits.log_dir = log.constData();
        traits.distribution_name = "Chordlet tests";
        traits.distribution_code_name = "chordlet-tests";
        traits.distribution_version = "0";
        traits.app_name = "rime.chordlet-tests";
        traits.min_log_level = 2;
        return traits;
    }

} // namespace

RimeHarness::RimeHarness() = default;

RimeHarness::~RimeHarness()
{
    // librime is finalized only when a session was opened, and that session is destroyed first.
    if (m_session != 0) {
        rime()->destroy_session(RimeSessionId(m_session));
        rime()->finalize();
    }
}

bool RimeHarness::deploy(const QString& userFolder, const std::vector<SchemaFile>& schemas,
    const QByteArray& customPatch)
{
    const QDir folder(userFolder);
    // With schemas a and b this yields "patch: schema_list: - schema: a - schema: b" as YAML. It
    // is written only when customPatch is empty.
    QByteArray list = "patch:\n  schema_list:\n";
    for (const SchemaFile& schema : schemas) {
        if (!writeFile(folder.filePath(schema.fileName()), schema.text.toUtf8())) {
            m_problem = QStringLiteral("cannot write ") + schema.fileName();
            return false;
        }
        list += "    - schema: " + schema.id.toUtf8() + '\n';
    }
    // The log folder must exist before the traits point librime's log_dir at it.
    folder.mkpath(QStringLiteral("log"));
    if (!writeFile(folder.filePath(QStringLiteral("default.custom.yaml")),
            customPatch.isEmpty() ? list : customPatch)) {
        m_problem = QStringLiteral("cannot write default.custom.yaml");
        return false;
    }
    RimeTraits traits = traitsFor(QFile::encodeName(folder.absolutePath()),
        QFile::encodeName(folder.absoluteFilePath(QStringLiteral("log"))));
    // Rime's default modules and the build's plugins, never the machine's plugin folder.
    static std::vector<std::string> plugins;
    // `modules` points into the strings of `plugins`, so both live for the process and `plugins`
    // never changes after set-up. The trailing nullptr ends the list.
    static std::vector<const char*> modules;
    static bool setUp = false;
    // setup() runs only on the first successful deploy, and later deploys only initialize again. A
    // plugin that fails to open returns before setUp is set, so the next deploy tries again.
    if (!setUp) {
        std::string failed;
        plugins = openRimePlugins(CHORDLET_RIME_PLUGIN_DIR, failed);
        if (!failed.empty()) {
            m_problem = QString::fromStdString(failed);
            return false;
        }
        modules = { "default" };
        for (const std::string& name : plugins)
            modules.push_back(name.c_str());
        modules.push_back(nullptr);
        rime()->setup(&traits);
        setUp = true;
    }
    // traitsFor leaves modules unset, so they are set here on every deploy.
    traits.modules = modules.data();
    // The handler is set and the notices cleared before initialize(), so only this deploy's
    // notices are gathered.
    rime()->set_notification_handler(&onNotification, nullptr);
    deployNotices.clear();
    rime()->initialize(&traits);
    // When the chordlet module offers an API, its clock becomes the scripted one. Time in a test
    // then moves only through advance().
    if (RimeModule* chordlet = rime()->find_module("chordlet"); chordlet && chordlet->get_api)
        reinterpret_cast<ChordletRimeApi*>(chordlet->get_api())->set_clock(&scriptedClock);
    // Joining the maintenance thread means build/ is complete before the check below. When
    // maintenance did not start there is nothing to wait for.
    if (rime()->start_maintenance(True))
        rime()->join_maintenance_thread();
    for (const SchemaFile& schema : schemas) {
        // A schema that failed to compile has no file of its name in build/.
        if (!QFile::exists(folder.filePath(QStringLiteral("build/") + schema.fileName()))) {
            m_problem = QStringLiteral("%1 was not built (deploy: %2; see %3)")
                            .arg(schema.id, deployNotices, folder.filePath(QStringLiteral("log")));
            return false;
        }
    }
    // Zero is both the failed result of create_session and the mark the destructor checks.
    m_session = std::uintptr_t(rime()->create_session());
    return m_session != 0;
}

bool RimeHarness::selectSchema(const QString& id)
{
    clear();
    // This is emptied first so that a failed selection makes the next useSchema() select again.
    m_schema.clear();
    if (!rime()->select_schema(RimeSessionId(m_session), id.toUtf8().constData()))
        return false;
    char current[128] = {};
    // m_schema is set only when the call succeeds and librime also reports that same id as
    // current.
    if (!rime()->get_current_schema(RimeSessionId(m_session), current, sizeof current)
        || id != QLatin1String(current))
        return false;
    m_schema = id;
    return true;
}

bool RimeHarness::useSchema(const QString& id)
{
    if (id != m_schema)
        return selectSchema(id);
    clear();
    return true;
}

void RimeHarness::clear()
{
    // The selected schema stays selected. Only the composition and the harness's own records are
    // reset.
    rime()->clear_composition(RimeSessionId(m_session));
    m_down.clear();
    m_hiddenShift = false;
    m_committed.clear();
}

bool RimeHarness::send(int keysym, int mask)
{
    const bool taken = rime()->process_key(RimeSessionId(m_session), keysym, mask);
    RIME_STRUCT(RimeCommit, commit);
    // A commit caused by the event is collected at once, so commits pile up in m_committed until
    // takeCommitted() or clear().
    if (rime()->get_commit(RimeSessionId(m_session), &commit)) {
        if (commit.text)
            m_committed += QString::fromUtf8(commit.text);
        rime()->free_commit(&commit);
    }
    return taken;
}

void RimeHarness::advance(quint64 milliseconds) { scriptedNow += milliseconds; }

bool RimeHarness::shiftHeld() const
{
    // A hidden Shift counts even when m_down holds no Shift key.
    return m_hiddenShift
        || std::any_of(m_down.begin(), m_down.end(), [](int key) { return isShift(key); });
}

bool RimeHarness::keyDown(int virtualKey)
{
    // Shift is judged before this key joins m_down. So pressing Shift sends Shift_L with mask 0,
    // while a letter pressed after it sends its capital with ShiftMask.
    const bool shift = shiftHeld();
    m_down.insert(virtualKey);
    return send(keysymOf(virtualKey, shift), shift ? ShiftMask : 0);
}

bool RimeHarness::keyUp(int virtualKey)
{
    // Shift is read before the key leaves m_down. So releasing Shift itself still carries
    // ShiftMask, and a letter let go under Shift sends its capital.
    const bool shift = shiftHeld();
    m_down.erase(virtualKey);
    return send(
        keysymOf(virtualKey, shift && !isShift(virtualKey)), (shift ? ShiftMask : 0) | ReleaseMask);
}

void RimeHarness::stroke(const chords::KeyList& virtualKeys)
{
    // All key-downs come before any key-up. For example, V+M+K sends V, M, K down and then V, M, K
    // up.
    for (int key : virtualKeys)
        keyDown(key);
    for (int key : virtualKeys)
        keyUp(key);
}

bool RimeHarness::tap(int keysym, int modifiers)
{
    const bool taken = send(keysym, modifiers);
    // The key-up's result is ignored, and only the key-down decides what is returned.
    send(keysym, modifiers | ReleaseMask);
    return taken;
}

QString RimeHarness::input() const
{
    const char* text = rime()->get_input(RimeSessionId(m_session));
    // A null from librime gives an empty string.
    return text ? QString::fromUtf8(text) : QString();
}

QString RimeHarness::preedit() const
{
    QString text;
    RIME_STRUCT(RimeContext, context);
    if (rime()->get_context(RimeSessionId(m_session), &context)) {
        if (context.composition.preedit)
            text = QString::fromUtf8(context.composition.preedit);
        // free_context runs only after a successful get_context. When that call fails, the result
        // stays empty.
        rime()->free_context(&context);
    }
    return text;
}

QStringList RimeHarness::candidates() const
{
    QStringList texts;
    RIME_STRUCT(RimeContext, context);
    if (rime()->get_context(RimeSessionId(m_session), &context)) {
        // Only the candidates of the menu's current page are listed.
        for (int i = 0; i < context.menu.num_candidates; ++i)
            texts << QString::fromUtf8(context.menu.candidates[i].text);
        rime()->free_context(&context);
    }
    return texts;
}

int RimeHarness::page() const
{
    int number = 0;
    RIME_STRUCT(RimeContext, context);
    if (rime()->get_context(RimeSessionId(m_session), &context)) {
        // page_no counts from 0, so one page down gives 1.
        number = context.menu.page_no;
        rime()->free_context(&context);
    }
    return number;
}

QString RimeHarness::takeCommitted()
{
    QString text;
    // The swap leaves m_committed empty, so each commit is returned once.
    std::swap(text, m_committed);
    return text;
}

} // namespace ime::testing
