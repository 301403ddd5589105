// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/window/daychartmodule.h"

#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace stats {

namespace {

    // The module's file (CHORDLET_CHART_MODULE) lies beside the program in the build, and in the
    // library folder of an install (CHORDLET_CHART_MODULE_FOLDER, from the program's folder).
    QStringList placesOfModule()
    {
        const QString name = QStringLiteral(CHORDLET_CHART_MODULE);
        const QString folder = platform::programFolder();
        return { folder + QLatin1Char('/') + name,
            QDir::cleanPath(folder + QStringLiteral("/" CHORDLET_CHART_MODULE_FOLDER "/") + name) };
    }

    QString notLoadedText(const QString& why)
    {
        return QStringLiteral("无法显示进度图表(图表组件 %1 无法载入: %2)")
            .arg(QStringLiteral(CHORDLET_CHART_MODULE), why);
    }

    platform::Result<MakeDayChart> load()
    {
        void* module = nullptr;
        for (const QString& path : placesOfModule()) {
            if (!QFileInfo::exists(path))
                continue;
            module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!module)
                return platform::Failure { notLoadedText(QString::fromLocal8Bit(dlerror())) };
            break;
        }
        // A program of the build elsewhere (a test, a driver) finds it by its name: through
        // LD_LIBRARY_PATH, which the tests set, or its run path.
        if (!module)
            module = dlopen(CHORDLET_CHART_MODULE, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            return platform::Failure { QStringLiteral(
                "无法显示进度图表(找不到图表组件 " CHORDLET_CHART_MODULE ")") };
        }
        // Kept loaded for the life of the process: the charts' code is in it.
        const auto make = reinterpret_cast<MakeDayChart>(dlsym(module, MakeDayChartName));
        if (!make)
            return platform::Failure { notLoadedText(QString::fromLocal8Bit(dlerror())) };
        return make;
    }

} // namespace

const platform::Result<MakeDayChart>& dayChartMaker()
{
    static const platform::Result<MakeDayChart> loaded = load();
    return loaded;
}

} // namespace stats
