// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the statistics window on a generated record of 60 days (with rest days, two profiles) in
// a data folder of its own, on one tab, for screenshots:
//
//   xvfb-run -a -s "-screen 0 1280x900x24" stats_window_driver heat &
//   sleep 8; DISPLAY=... import -window root shot.png
//
//   stats_window_driver TAB [SECONDS]
//     TAB      progress, progress-year, heat, heat-time, weak, runs, checks (two keyboard checks,
//              the earlier one, a full one with lost and skipped combinations, selected),
//              new-profile (the name dialog open), empty (a record with no practice), unreadable
//              (a record of a later version), read-only (a record file the program may not
//              write, on the runs), read-only-old (the same of a record of version 2, on the
//              runs) or long-name (the current profile's name as long as it may be)
//     SECONDS  how long the window stays (20); 0 until it is closed
#include "platform/testing/scripteddialogs.h"
#include "platform/wallclock.h"
#include "record/recordfile.h"
#include "record/session.h"
#include "record/testing/generatedrecord.h"
#include "record/testing/recorddump.h"
#include "stats/window/statswindow.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

struct Tab {
    const char* name;
    int index;
    const char* option; // an option to click first, or none
};
constexpr Tab Tabs[] = {
    { "progress", 0, nullptr },
    { "progress-year", 0, "optYear" },
    { "heat", 1, nullptr },
    { "heat-time", 1, "optMeanTime" },
    { "weak", 2, nullptr },
    { "runs", 3, nullptr },
    { "checks", 4, nullptr },
    { "new-profile", 0, "newProfileButton" },
    { "empty", 0, nullptr },
    { "unreadable", 0, nullptr },
    { "read-only", 3, nullptr },
    { "read-only-old", 3, nullptr },
    { "long-name", 0, nullptr },
};

bool makeUnreadable(const QString& path)
{
    record::RecordConnection connection(path);
    QSqlQuery query(connection.db());
    return connection.db().open() && query.exec(QStringLiteral("PRAGMA user_version = 99"));
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray name = argc > 1 ? QByteArray(argv[1]) : QByteArray("progress");
    const Tab* tab = std::find_if(
        std::begin(Tabs), std::end(Tabs), [&](const Tab& t) { return name == t.name; });
    if (tab == std::end(Tabs)) {
        std::fprintf(stderr,
            "usage: stats_window_driver progress|progress-year|heat|heat-time|weak|runs|checks|"
            "new-profile|empty|unreadable|read-only|read-only-old|long-name [SECONDS]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;

    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    const QString path = record::defaultRecordPath();
    QDir().mkpath(QFileInfo(path).path());
    if (name == "read-only-old"
        && !record::testing::loadDump(path, QStringLiteral(RECORD_TEST_DATA "/record-v2.sql"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    if (name != "empty" && name != "read-only-old") {
        const QString error = record::testing::generateRecord(
            path, { 60, 12, 100, QDate::currentDate(), true, 2026 })
                                  .message();
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    if (name == "unreadable" && !makeUnreadable(path)) {
        std::fprintf(stderr, "cannot change %s\n", qPrintable(path));
        return 1;
    }

    if (name.startsWith("read-only")
        && !QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup)) {
        std::fprintf(stderr, "cannot change %s\n", qPrintable(path));
        return 1;
    }

    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    platform::SystemWallClock clock;
    // The session's one message about the file would stop the driver before the window shows:
    // it is printed instead. The window asks through the real dialogs.
    platform::testing::ScriptedDialogs sessionDialogs;
    ui::ModalDialogs dialogs;
    record::RecordSession session(path, clock, sessionDialogs.prompts());
    (void)session.open();
    for (const QString& text : sessionDialogs.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    if (name != "empty" && name != "unreadable" && !name.startsWith("read-only"))
        (void)session.addProfile(QStringLiteral("笔记本键盘"));
    if (name == "long-name") {
        const std::optional<qint64> id = session.addProfile(
            QStringLiteral("实验室里那台键帽已经磨得发亮的机械键盘, 备用的那一台, 第二把"));
        if (id)
            (void)session.setCurrentProfile(*id);
    }
    if (name == "checks") {
        session.recordKeyboardCheck(
            { { { 'D', 'F' }, { 'D', 'F' }, true },
                { { 'S', 'D', 'J', 'K' }, { 'S', 'D', 'J' }, false },
                { { 'C', 'V' }, { 'C' }, false, true }, { { 'M', 188 }, { 'M' }, false } },
            record::CheckKind::Full);
        session.recordKeyboardCheck({ { { 'D', 'F' }, { 'D', 'F' }, true } });
        session.waitForWrites();
    }

    stats::StatsWindow window(session, clock, dialogs);
    window.show();
    if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabs")))
        tabs->setCurrentIndex(tab->index);
    if (tab->option)
        window.findChild<QAbstractButton*>(QLatin1String(tab->option))->click();
    if (name == "runs") {
        auto* runs = window.findChild<QTableView*>(QStringLiteral("runsTable"));
        runs->selectRow(1);
    }
    if (name == "checks")
        window.findChild<QTableView*>(QStringLiteral("checksTable"))->selectRow(1);
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
