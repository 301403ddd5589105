// SPDX-License-Identifier: GPL-3.0-or-later
#include "ime/testing/rimeplugins.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

namespace ime::testing {

std::vector<std::string> openRimePlugins(const std::string& folder, std::string& problem)
{
    namespace fs = std::filesystem;
    // Only files named librime-*.so are taken. librime-chordlet.so gives the module chordlet, and
    // librime-foo-bar.so gives foo_bar.
    const std::string prefix = "librime-";
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be read sets `error` rather than throwing. It yields no names, and the
    // problem is reported below.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".so" || file.rfind(prefix, 0) != 0)
            continue;
        // Kept open for the life of the process, as librime keeps its plugins.
        if (!dlopen(entry.path().c_str(), RTLD_NOW | RTLD_LOCAL)) {
            const char* reason = dlerror();
            // The failed library is skipped and the scan goes on. `problem` keeps only the latest
            // failure.
            problem = file + ": " + (reason ? reason : "cannot be opened");
            continue;
        }
        std::string name = entry.path().stem().string().substr(prefix.size());
        std::replace(name.begin(), name.end(), '-', '_');
        names.push_back(name);
    }
    if (error)
        problem = folder + ": " + error.message();
    return names;
}

} // namespace ime::testing
