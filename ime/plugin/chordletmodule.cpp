// SPDX-License-Identifier: GPL-3.0-or-later
// librime-chordlet: Rime loads every librime-<name>.so of its plugin folder at start and the
// module <name> it registers, whose components the schemas then name.
#include "ime/plugin/chordletapi.h"
#include "ime/plugin/strokeprocessor.h"

#include <rime/component.h>
#include <rime/registry.h>
#include <rime_api.h>

namespace {

void setClock(unsigned long long (*nowMs)()) { ime::plugin::setClock(nowMs); }

ChordletRimeApi* chordletApi()
{
    static ChordletRimeApi api { int(sizeof(ChordletRimeApi) - sizeof(int)), &setClock };
    return &api;
}

} // namespace

static void rime_chordlet_initialize()
{
    rime::Registry::instance().Register(
        "chordlet_strokes", new rime::Component<ime::plugin::StrokeProcessor>);
}

static void rime_chordlet_finalize() { }

RIME_REGISTER_CUSTOM_MODULE(chordlet)
{
    module->get_api = [] { return reinterpret_cast<RimeCustomApi*>(chordletApi()); };
}
