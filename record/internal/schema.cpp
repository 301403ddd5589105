// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/internal/schema.h"

#include "record/internal/version3.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace record {

namespace {

    // Version 1: runs with their strokes, the learner's profiles, and the summaries that the
    // statistics window opens with, kept up to date as strokes are written (a year of practice is
    // a million strokes: no window may wait for a scan of them).
    const QStringList Version1 {
        QStringLiteral("CREATE TABLE profiles ("
                       " id INTEGER PRIMARY KEY,"
                       " name TEXT NOT NULL UNIQUE,"
                       " created_at TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)"),
        QStringLiteral("CREATE TABLE runs ("
                       " id INTEGER PRIMARY KEY,"
                       " profile_id INTEGER NOT NULL REFERENCES profiles(id),"
                       " started_at TEXT NOT NULL,"
                       " ended_at TEXT,"
                       " window TEXT NOT NULL,"
                       " speed INTEGER NOT NULL,"
                       " hands TEXT NOT NULL,"
                       " code_kind TEXT NOT NULL,"
                       " source_kind TEXT NOT NULL,"
                       " source TEXT NOT NULL,"
                       " item_count INTEGER NOT NULL,"
                       " items INTEGER NOT NULL DEFAULT 0,"
                       " right INTEGER NOT NULL DEFAULT 0,"
                       " accuracy TEXT NOT NULL DEFAULT '',"
                       " speed_shown TEXT NOT NULL DEFAULT '',"
                       " active_ms INTEGER NOT NULL DEFAULT 0,"
                       " finished INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE INDEX runs_by_profile ON runs(profile_id, started_at)"),
        QStringLiteral("CREATE TABLE strokes ("
                       " run_id INTEGER NOT NULL REFERENCES runs(id),"
                       " seq INTEGER NOT NULL,"
                       " at_ms INTEGER NOT NULL,"
                       " expected TEXT NOT NULL,"
                       " typed TEXT NOT NULL,"
                       " right INTEGER NOT NULL,"
                       " missed INTEGER NOT NULL,"
                       " keys TEXT NOT NULL,"
                       " reaction_ms INTEGER,"
                       " spread_ms INTEGER,"
                       " PRIMARY KEY (run_id, seq)) WITHOUT ROWID"),
        // Per day (local date), window and profile.
        QStringLiteral("CREATE TABLE daily ("
                       " profile_id INTEGER NOT NULL,"
                       " day TEXT NOT NULL,"
                       " window TEXT NOT NULL,"
                       " strokes INTEGER NOT NULL DEFAULT 0,"
                       " right INTEGER NOT NULL DEFAULT 0,"
                       " items INTEGER NOT NULL DEFAULT 0,"
                       " practice_ms INTEGER NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (profile_id, day, window)) WITHOUT ROWID"),
        // Per letter as one hand types it.
        QStringLiteral("CREATE TABLE letters ("
                       " profile_id INTEGER NOT NULL,"
                       " window TEXT NOT NULL,"
                       " hand TEXT NOT NULL,"
                       " letter TEXT NOT NULL,"
                       " keys TEXT NOT NULL,"
                       " strokes INTEGER NOT NULL DEFAULT 0,"
                       " right INTEGER NOT NULL DEFAULT 0,"
                       " reaction_sum INTEGER NOT NULL DEFAULT 0,"
                       " reaction_count INTEGER NOT NULL DEFAULT 0,"
                       " spread_sum INTEGER NOT NULL DEFAULT 0,"
                       " spread_count INTEGER NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (profile_id, window, hand, letter)) WITHOUT ROWID"),
        // A letter struck in place of another by the same hand.
        QStringLiteral("CREATE TABLE confusions ("
                       " profile_id INTEGER NOT NULL,"
                       " window TEXT NOT NULL,"
                       " hand TEXT NOT NULL,"
                       " expected TEXT NOT NULL,"
                       " typed TEXT NOT NULL,"
                       " count INTEGER NOT NULL DEFAULT 0,"
                       " PRIMARY KEY (profile_id, window, hand, expected, typed)) WITHOUT ROWID"),
    };

    // Version 2: how each stroke went as a chord, and the checks of what the keyboard carries.
    const QStringList Version2 {
        // Whether the stroke began before the keys of the one before were all up; the keys of the
        // intended chord that were not struck, and the keys struck beyond it ("K", "J+L", or
        // empty); for a wrong stroke the keys of the nearest stroke that would have been right.
        QStringLiteral("ALTER TABLE strokes ADD COLUMN overlap INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE strokes ADD COLUMN missing_keys TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE strokes ADD COLUMN extra_keys TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE strokes ADD COLUMN intended TEXT NOT NULL DEFAULT ''"),
        // Per letter and hand: strokes with a key of its chord missing, with a key too many, and
        // begun over the stroke before.
        QStringLiteral("ALTER TABLE letters ADD COLUMN missing INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE letters ADD COLUMN extra INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE letters ADD COLUMN overlap INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("CREATE TABLE keyboard_checks ("
                       " id INTEGER PRIMARY KEY,"
                       " profile_id INTEGER NOT NULL REFERENCES profiles(id),"
                       " checked_at TEXT NOT NULL,"
                       " combinations INTEGER NOT NULL,"
                       " failed INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX keyboard_checks_by_profile"
                       " ON keyboard_checks(profile_id, checked_at)"),
        // Every combination held in a check: its keys, the most of them that the keyboard
        // reported down at once, and whether all of them arrived.
        QStringLiteral("CREATE TABLE keyboard_check_results ("
                       " check_id INTEGER NOT NULL REFERENCES keyboard_checks(id),"
                       " seq INTEGER NOT NULL,"
                       " keys TEXT NOT NULL,"
                       " reported TEXT NOT NULL,"
                       " arrived INTEGER NOT NULL,"
                       " PRIMARY KEY (check_id, seq)) WITHOUT ROWID"),
    };

    // Version 3: figures a learner can trust. A run keeps its accuracy and speed as numbers,
    // whether it was typed to its end, and a shuangpin article run its scheme; a stroke the time
    // before it where that was a wait and no reaction, an article stroke only what it added to
    // the input code, and every stroke the letters it counted for. The earlier rows are brought
    // up to date by bringToVersion3 (record/internal/version3.cpp) between these statements and
    // those of Version3Last, which drop the runs' figures as label texts.
    const QStringList Version3 {
        QStringLiteral("ALTER TABLE runs ADD COLUMN accuracy_percent REAL"),
        QStringLiteral("ALTER TABLE runs ADD COLUMN per_minute REAL"),
        QStringLiteral("ALTER TABLE runs ADD COLUMN completed INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE runs ADD COLUMN scheme TEXT NOT NULL DEFAULT ''"),
        QStringLiteral("ALTER TABLE strokes ADD COLUMN wait_ms INTEGER"),
        QStringLiteral("ALTER TABLE strokes ADD COLUMN code_kept INTEGER"),
        QStringLiteral("ALTER TABLE strokes ADD COLUMN letters TEXT NOT NULL DEFAULT ''"),
    };
    const QStringList Version3Last {
        QStringLiteral("ALTER TABLE runs DROP COLUMN accuracy"),
        QStringLiteral("ALTER TABLE runs DROP COLUMN speed_shown"),
    };

    // Version 4: the kind of a check (quick or full), and the combinations the learner skipped
    // kept apart from those the keyboard lost. Checks written before were quick ones, and what
    // they hold as not arrived reads as lost, as it did.
    const QStringList Version4 {
        QStringLiteral("ALTER TABLE keyboard_checks ADD COLUMN kind TEXT NOT NULL DEFAULT 'quick'"),
        QStringLiteral("ALTER TABLE keyboard_checks ADD COLUMN skipped INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral(
            "ALTER TABLE keyboard_check_results ADD COLUMN skipped INTEGER NOT NULL DEFAULT 0"),
    };

    // Version 5: the course 双打入门 per profile: each lesson tried (under the key of its plan, its
    // number and title as the plan last had them, the first time its goal was met, the best
    // figures), each stroke letter's repetition, and the answer to the offer of the course.
    const QStringList Version5 {
        QStringLiteral("CREATE TABLE course_lessons ("
                       " profile_id INTEGER NOT NULL,"
                       " lesson TEXT NOT NULL,"
                       " number INTEGER NOT NULL,"
                       " title TEXT NOT NULL,"
                       " attempts INTEGER NOT NULL DEFAULT 0,"
                       " met_at TEXT,"
                       " best_accuracy REAL,"
                       " best_per_minute REAL,"
                       " PRIMARY KEY (profile_id, lesson)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE course_letters ("
                       " profile_id INTEGER NOT NULL,"
                       " hand TEXT NOT NULL,"
                       " letter TEXT NOT NULL,"
                       " box INTEGER NOT NULL DEFAULT 0,"
                       " streak INTEGER NOT NULL DEFAULT 0,"
                       " strokes INTEGER NOT NULL DEFAULT 0,"
                       " right INTEGER NOT NULL DEFAULT 0,"
                       " last_at TEXT NOT NULL,"
                       " due_at TEXT NOT NULL,"
                       " known_at TEXT,"
                       " PRIMARY KEY (profile_id, hand, letter)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE course_offers ("
                       " profile_id INTEGER PRIMARY KEY,"
                       " answer TEXT NOT NULL,"
                       " answered_at TEXT NOT NULL)"),
    };

    // Version 6: two programs on one record. A run's id (and a keyboard check's, which the
    // export names too) is never given again once its run is deleted: earlier exports, and a
    // program still writing a run that another deleted, can never take a new run for it. The runs
    // being practised, with the process that practises each, so that no program deletes a run that
    // another is still writing.
    const QString RunColumns = QStringLiteral(
        "id, profile_id, started_at, ended_at, window, speed, hands, code_kind, source_kind, "
        "source,"
        " item_count, items, right, active_ms, finished, accuracy_percent, per_minute, completed,"
        " scheme");
    const QString CheckColumns
        = QStringLiteral("id, profile_id, checked_at, combinations, failed, kind, skipped");
    const QStringList Version6 {
        QStringLiteral("CREATE TABLE runs_v6 ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " profile_id INTEGER NOT NULL REFERENCES profiles(id),"
                       " started_at TEXT NOT NULL,"
                       " ended_at TEXT,"
                       " window TEXT NOT NULL,"
                       " speed INTEGER NOT NULL,"
                       " hands TEXT NOT NULL,"
                       " code_kind TEXT NOT NULL,"
                       " source_kind TEXT NOT NULL,"
                       " source TEXT NOT NULL,"
                       " item_count INTEGER NOT NULL,"
                       " items INTEGER NOT NULL DEFAULT 0,"
                       " right INTEGER NOT NULL DEFAULT 0,"
                       " active_ms INTEGER NOT NULL DEFAULT 0,"
                       " finished INTEGER NOT NULL DEFAULT 0,"
                       " accuracy_percent REAL,"
                       " per_minute REAL,"
                       " completed INTEGER NOT NULL DEFAULT 0,"
                       " scheme TEXT NOT NULL DEFAULT '')"),
        QStringLiteral("INSERT INTO runs_v6 (%1) SELECT %1 FROM runs").arg(RunColumns),
        QStringLiteral("DROP TABLE runs"),
        QStringLiteral("ALTER TABLE runs_v6 RENAME TO runs"),
        QStringLiteral("CREATE INDEX runs_by_profile ON runs(profile_id, started_at)"),
        QStringLiteral("CREATE TABLE keyboard_checks_v6 ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " profile_id INTEGER NOT NULL REFERENCES profiles(id),"
                       " checked_at TEXT NOT NULL,"
                       " combinations INTEGER NOT NULL,"
                       " failed INTEGER NOT NULL,"
                       " kind TEXT NOT NULL DEFAULT 'quick',"
                       " skipped INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("INSERT INTO keyboard_checks_v6 (%1) SELECT %1 FROM keyboard_checks")
            .arg(CheckColumns),
        QStringLiteral("DROP TABLE keyboard_checks"),
        QStringLiteral("ALTER TABLE keyboard_checks_v6 RENAME TO keyboard_checks"),
        QStringLiteral("CREATE INDEX keyboard_checks_by_profile"
                       " ON keyboard_checks(profile_id, checked_at)"),
        // The process by its id and the token of its start (platform::ProcessIdentity): an id
        // alone is given again once its process has ended.
        QStringLiteral("CREATE TABLE open_runs ("
                       " run_id INTEGER PRIMARY KEY REFERENCES runs(id),"
                       " process INTEGER NOT NULL,"
                       " start_token TEXT NOT NULL)"),
    };

    // A step from one version to the next: statements, then the rows brought up to date in code,
    // then more statements.
    struct Step {
        QStringList first;
        Written<> (*rows)(QSqlDatabase& db) = nullptr;
        QStringList last;
    };

    // The steps from version i to i + 1, at index i.
    const QList<Step> Steps {
        { Version1, nullptr, {} },
        { Version2, nullptr, {} },
        { Version3, bringToVersion3, Version3Last },
        { Version4, nullptr, {} },
        { Version5, nullptr, {} },
        { Version6, nullptr, {} },
    };

    // What a migration that failed wrote is rolled back, but stays in the file's -wal, which
    // SQLite keeps at its size while the file is open: as large as the migration (the whole
    // record, say), on a disk it may have filled. Cut back to nothing, it frees that room at once.
    void cutBackWal(QSqlQuery& query)
    {
        query.exec(QStringLiteral("ROLLBACK"));
        query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    Migration failed(QSqlQuery& query, int version)
    {
        Migration result { Migration::Outcome::Failed, query.lastError(), version };
        cutBackWal(query);
        return result;
    }

    // A table that others refer to is rebuilt by dropping it (version 6): foreign keys are not
    // enforced while the steps run, which SQLite lets a connection change only outside a
    // transaction, and are enforced again after, as the connection had them.
    class ForeignKeysOff {
    public:
        explicit ForeignKeysOff(QSqlDatabase& db)
            : m_query(db)
        {
            m_wereOn = m_query.exec(QStringLiteral("PRAGMA foreign_keys")) && m_query.next()
                && m_query.value(0).toInt() == 1;
            m_query.finish();
            m_query.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        }
        ~ForeignKeysOff()
        {
            if (m_wereOn)
                m_query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        }
        ForeignKeysOff(const ForeignKeysOff&) = delete;
        ForeignKeysOff& operator=(const ForeignKeysOff&) = delete;

    private:
        QSqlQuery m_query;
        bool m_wereOn = false;
    };

} // namespace

Migration migrate(QSqlDatabase& db, int target)
{
    static_assert(SchemaVersion == 6, "add the steps of the new version to Steps");
    target = std::clamp(target, 0, SchemaVersion);
    const ForeignKeysOff foreignKeys(db);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return { Migration::Outcome::Failed, query.lastError(), 0 };
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query, 0);
    const int version = query.value(0).toInt();
    if (version > SchemaVersion) {
        query.exec(QStringLiteral("ROLLBACK"));
        return { Migration::Outcome::Newer, {}, version };
    }
    if (version >= target) {
        query.exec(QStringLiteral("ROLLBACK"));
        return { Migration::Outcome::Current, {}, version };
    }
    for (int step = version; step < target; ++step) {
        for (const QString& statement : Steps[step].first) {
            if (!query.exec(statement))
                return failed(query, version);
        }
        if (Steps[step].rows) {
            if (const Written<> rows = Steps[step].rows(db); !rows) {
                cutBackWal(query);
                return { Migration::Outcome::Failed, rows.failure().error, version };
            }
        }
        for (const QString& statement : Steps[step].last) {
            if (!query.exec(statement))
                return failed(query, version);
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(target))
        || !query.exec(QStringLiteral("COMMIT")))
        return failed(query, version);
    return { Migration::Outcome::Current, {}, version };
}

} // namespace record
