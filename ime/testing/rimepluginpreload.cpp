// SPDX-License-Identifier: GPL-3.0-or-later
// Put before librime into a program that runs Rime (LD_PRELOAD), for the end-to-end test: Rime
// also loads the plugins of the folder CHORDLET_RIME_PLUGIN_DIR names, as it loads those of the
// system's plugin folder, which a test cannot write. The program asks librime for its API
// (rime_get_api) and gets it as it is, but for an initialize() that opens the folder's plugins
// and loads their modules once librime has loaded its own. And the end of each deploy, which
// librime tells the program (its "deploy" notice, "success" or "failure"), is also appended to
// the file CHORDLET_RIME_DEPLOYS names: until then the program passes keys by untouched.
#include "ime/testing/rimeplugins.h"

#include <rime/setup.h>
#include <rime_api.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void (*realInitialize)(RimeTraits*) = nullptr;
void (*realSetNotificationHandler)(RimeNotificationHandler, void*) = nullptr;
RimeNotificationHandler programsHandler = nullptr;

void noteDeploys(void* context, RimeSessionId session, const char* type, const char* value)
{
    const char* file = std::getenv("CHORDLET_RIME_DEPLOYS");
    if (file && std::string(type) == "deploy" && std::string(value) != "start") {
        if (std::FILE* out = std::fopen(file, "a")) {
            std::fprintf(out, "%s\n", value);
            std::fclose(out);
        }
    }
    if (programsHandler)
        programsHandler(context, session, type, value);
}

void setNotificationHandler(RimeNotificationHandler handler, void* context)
{
    programsHandler = handler;
    realSetNotificationHandler(&noteDeploys, context);
}

void initializeWithPlugins(RimeTraits* traits)
{
    realInitialize(traits);
    static const std::vector<std::string> names = [] {
        const char* folder = std::getenv("CHORDLET_RIME_PLUGIN_DIR");
        std::string problem;
        std::vector<std::string> opened
            = folder ? ime::testing::openRimePlugins(folder, problem) : std::vector<std::string>();
        if (!problem.empty())
            std::fprintf(stderr, "rimepluginpreload: %s\n", problem.c_str());
        return opened;
    }();
    std::vector<const char*> modules;
    for (const std::string& name : names)
        modules.push_back(name.c_str());
    modules.push_back(nullptr);
    rime::LoadModules(modules.data());
}

} // namespace

extern "C" RimeApi* rime_get_api()
{
    static RimeApi* api = [] {
        using GetApi = RimeApi* (*)();
        auto real = reinterpret_cast<GetApi>(dlsym(RTLD_NEXT, "rime_get_api"));
        static RimeApi wrapped = *real();
        realInitialize = wrapped.initialize;
        wrapped.initialize = &initializeWithPlugins;
        realSetNotificationHandler = wrapped.set_notification_handler;
        wrapped.set_notification_handler = &setNotificationHandler;
        return &wrapped;
    }();
    return api;
}
