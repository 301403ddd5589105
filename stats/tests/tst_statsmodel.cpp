// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics window's model reads of the record and shows: the profiles and their
// changes, the practice window and the heat map's switches, the runs a page at a time, a refresh
// after practice, a record that cannot be read, can only be read or is damaged, and deletions.
#include "practisedrecord.h"
#include "record/recorder.h"
#include "record/recordfile.h"
#include "record/testing/damagedrecord.h"
#include "record/testing/generatedrecord.h"
#include "record/testing/recorddump.h"
#include "record/testing/recordquery.h"
#include "stats/logic/statsmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace stats;
using record::StoredStroke;
using record::Window;

namespace {

const QString Empty = QStringLiteral("档案名不能为空,请输入一个名字.");
QString taken(const QString& name)
{
    return QStringLiteral("已有名为\"%1\"的档案,请换一个名字.").arg(name);
}

QList<StoredStroke> strokes(int count, const QString& expected, const QString& typed)
{
    return QList<StoredStroke>(count, PractisedRecord::stroke(expected, typed, 400));
}

// Runs `sql` on the record behind the program's back.
bool change(const QString& path, const QStringList& sql)
{
    record::RecordConnection connection(path);
    if (!connection.db().open())
        return false;
    QSqlQuery query(connection.db());
    for (const QString& statement : sql) {
        if (!query.exec(statement))
            return false;
    }
    return true;
}

QStringList column(const QList<QStringList>& rows, int index)
{
    QStringList cells;
    for (const QStringList& row : rows)
        cells << row.value(index);
    return cells;
}

record::RunStart keyPracticeRun()
{
    record::RunStart run;
    run.hands = chords::KeyMode::BothHands;
    run.itemCount = 5;
    return run;
}

// Remembers what the model said changed, and what it told the learner.
struct Told final : StatsListener {
    void displayChanged(StatsParts parts) override { changes.append(parts); }
    void showError(const QString& text) override { errors << text; }
    void showNotice(const QString& text) override { notices << text; }
    void showWarning(const QString& text, const QString& = {}) override { warnings << text; }
    bool confirm(const QString&) override { return false; }
    QList<StatsParts> changes;
    QStringList errors;
    QStringList notices;
    QStringList warnings;
};

// A record with two runs of key practice and one in the article window in the first profile,
// "默认", and a second profile, "笔记本", with none; the model on it, today at noon.
struct TwoProfiles : PractisedRecord {
    TwoProfiles()
    {
        practise(1, strokes(3, "ab", "ab"), 30);
        practise(0, strokes(2, "ab", "ab") + strokes(2, "ab", "qb"), 20);
        practise(0, strokes(4, "cd", "cd"), 60, Window::Article);
        first = session.currentProfile();
        second = session.addProfile(QStringLiteral("笔记本")).value_or(0);
        model = std::make_unique<StatsModel>(session, folder.clock);
        model->setListener(&told);
    }

    [[nodiscard]] const StatsDisplay& shown() const { return model->display(); }

    qint64 first = 0;
    qint64 second = 0;
    std::unique_ptr<StatsModel> model;
    Told told;
};

} // namespace

class TestStatsModel : public QObject {
    Q_OBJECT
private slots:
    void theFirstProfileIsShownWithItsRecord()
    {
        TwoProfiles fixture;
        const StatsDisplay& shown = fixture.shown();
        QVERIFY(shown.opened);
        QCOMPARE(shown.problem, QString());
        QVERIFY(shown.exportEnabled);
        QVERIFY(!shown.hintShown);
        QCOMPARE(shown.profiles, (QStringList { "默认", "笔记本" }));
        QCOMPARE(shown.currentProfile, 0);
        QCOMPARE(shown.window, Window::KeyPractice);
        QCOMPARE(shown.runs.count, QStringLiteral("共 3 次练习, 最近的在前."));
        QCOMPARE(shown.runs.rows.size(), 3);
        QVERIFY(!shown.runs.more);
        QCOMPARE(column(shown.weak.letters, 0), (QStringList { "a", "b" }));
        QCOMPARE(column(shown.weak.confusions, 1), QStringList { "把 a 打成 q" });
        QCOMPARE(shown.progress.span, Span::Month);
        QCOMPARE(shown.progress.days, 30);
        // Yesterday 3 items in half a minute, today 2 of the 4 strokes in 20 seconds.
        QCOMPARE(
            shown.progress.speed.lines, (QList<QList<QPointF>> { { { 28.5, 6 }, { 29.5, 6 } } }));
        QCOMPARE(shown.progress.accuracy.lines,
            (QList<QList<QPointF>> { { { 28.5, 100 }, { 29.5, 50 } } }));
        QCOMPARE(shown.progress.minutes.bars.size(), 30);
        QCOMPARE(shown.progress.minutes.bars.back(), 20 / 60.0);
        QCOMPARE(shown.progress.speed.valueTitle, QStringLiteral("速度 (个/分)"));
        QCOMPARE(shown.checks.count.left(8), QStringLiteral("还没有键盘检测."));
        QVERIFY(!shown.checks.listed);
        QVERIFY(fixture.told.changes.isEmpty()); // made before anyone listened
    }

    void profilesAreAddedAndRenamedToFreeNames_data()
    {
        QTest::addColumn<bool>("add"); // else rename the current profile
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused"); // the name
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("profiles"); // after
        QTest::addColumn<int>("current");
        const QStringList both { "默认", "笔记本" };
        QTest::newRow("add a free name")
            << true << "台式机" << false << "" << QStringList { "默认", "笔记本", "台式机" } << 2;
        QTest::newRow("add with spaces around") << true << "  台式机 " << false << ""
                                                << QStringList { "默认", "笔记本", "台式机" } << 2;
        QTest::newRow("add empty") << true << "" << true << Empty << both << 0;
        QTest::newRow("add only spaces") << true << "   " << true << Empty << both << 0;
        QTest::newRow("add a taken name")
            << true << "笔记本" << true << taken(QStringLiteral("笔记本")) << both << 0;
        QTest::newRow("rename to a free name")
            << false << "台式机" << false << "" << QStringList { "台式机", "笔记本" } << 0;
        QTest::newRow("rename to its own name") << false << " 默认 " << false << "" << both << 0;
        QTest::newRow("rename to empty") << false << "" << true << Empty << both << 0;
        QTest::newRow("rename to a taken name")
            << false << "笔记本" << true << taken(QStringLiteral("笔记本")) << both << 0;
    }
    void profilesAreAddedAndRenamedToFreeNames()
    {
        QFETCH(bool, add);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        QFETCH(QStringList, profiles);
        QFETCH(int, current);
        TwoProfiles fixture;
        const platform::Result<> result
            = add ? fixture.model->addProfile(name) : fixture.model->renameProfile(name);
        QCOMPARE(!result.ok(), refused);
        QCOMPARE(result.message(), message);
        QVERIFY(fixture.told.warnings.isEmpty());
        QCOMPARE(fixture.shown().profiles, profiles);
        QCOMPARE(fixture.shown().currentProfile, current);
        // The record has what is shown.
        QStringList recorded;
        for (const record::Profile& profile : fixture.session.profiles())
            recorded << profile.name;
        QCOMPARE(recorded, profiles);
        QCOMPARE(fixture.session.currentProfile(), fixture.session.profiles()[current].id);
        if (refused) {
            QVERIFY(fixture.told.changes.isEmpty());
            return;
        }
        QCOMPARE(fixture.told.changes.size(), 1);
        QVERIFY(fixture.told.changes[0] & StatsPart::Profiles);
        // A new profile has no run yet; a renamed one keeps its runs.
        QCOMPARE(fixture.shown().hintShown, add);
        QCOMPARE(fixture.shown().runs.rows.size(), add ? 0 : 3);
    }

    // The record refuses the change: the learner is told, and the profiles are shown as the
    // record has them.
    void aChangeTheRecordRefusesIsSaid_data()
    {
        QTest::addColumn<QString>("refusal"); // what the record refuses
        QTest::addColumn<int>("action"); // 0 add, 1 rename, 2 choose the second profile
        QTest::addColumn<QString>("message");
        QTest::newRow("a new profile")
            << "INSERT ON profiles" << 0 << "无法新建档案\"台式机\": 练习记录无法写入.";
        QTest::newRow("a new name")
            << "UPDATE ON profiles" << 1 << "无法把档案改名为\"台式机\": 练习记录无法写入.";
        QTest::newRow("another profile")
            << "UPDATE ON settings" << 2 << "无法切换到档案\"笔记本\": 练习记录无法写入.";
    }
    void aChangeTheRecordRefusesIsSaid()
    {
        QFETCH(QString, refusal);
        QFETCH(int, action);
        QFETCH(QString, message);
        TwoProfiles fixture;
        QVERIFY(change(fixture.folder.recordPath(),
            { QStringLiteral("CREATE TRIGGER refusal BEFORE %1 BEGIN"
                             " SELECT RAISE(ABORT, 'refused'); END")
                    .arg(refusal) }));
        const QString name = QStringLiteral("台式机");
        if (action == 0)
            QVERIFY(fixture.model->addProfile(name).ok());
        else if (action == 1)
            QVERIFY(fixture.model->renameProfile(name).ok());
        else
            fixture.model->chooseProfile(1);
        QCOMPARE(fixture.told.warnings, QStringList { message });
        QCOMPARE(fixture.shown().profiles, (QStringList { "默认", "笔记本" }));
        QCOMPARE(fixture.shown().currentProfile, 0);
        QCOMPARE(fixture.session.currentProfile(), fixture.first);
        QCOMPARE(fixture.shown().runs.rows.size(), 3);
    }

    // Another profile shows its own record; the practice window, its own practice, leaving the
    // runs as they were.
    void switchingProfileAndWindowChangesTheDisplay()
    {
        TwoProfiles fixture;
        fixture.model->chooseWindow(Window::Article);
        const StatsDisplay& shown = fixture.shown();
        QCOMPARE(shown.window, Window::Article);
        QCOMPARE(column(shown.weak.letters, 0), (QStringList { "c", "d" }));
        QVERIFY(shown.weak.confusions.isEmpty());
        QCOMPARE(shown.progress.speed.valueTitle, QStringLiteral("速度 (字/分)"));
        QCOMPARE(shown.progress.speed.lines, (QList<QList<QPointF>> { { { 29.5, 4 } } }));
        QCOMPARE(shown.heat.keys[2].figure, QStringLiteral("100%")); // c by the left hand
        QCOMPARE(shown.heat.keys[0].figure, QString()); // a: key practice only
        QCOMPARE(fixture.told.changes,
            (QList<StatsParts> { StatsPart::Body | StatsPart::PracticeWindow | StatsPart::Progress
                | StatsPart::Heat | StatsPart::Weak }));
        fixture.model->chooseWindow(Window::Article); // again: nothing to tell
        QCOMPARE(fixture.told.changes.size(), 1);

        fixture.model->chooseProfile(1);
        QVERIFY(fixture.told.warnings.isEmpty());
        QCOMPARE(fixture.session.currentProfile(), fixture.second);
        QCOMPARE(shown.currentProfile, 1);
        QCOMPARE(shown.window, Window::Article);
        QVERIFY(shown.hintShown);
        QCOMPARE(shown.runs.count, QStringLiteral("还没有练习."));
        QVERIFY(shown.runs.rows.isEmpty());
        QVERIFY(shown.weak.letters.isEmpty());
        QVERIFY(shown.progress.speed.lines.isEmpty());
        QCOMPARE(fixture.told.changes.back(), EveryPart);
        const qsizetype changes = fixture.told.changes.size();
        fixture.model->chooseProfile(1); // the shown one: nothing
        QCOMPARE(fixture.told.changes.size(), changes);
        QVERIFY(fixture.told.warnings.isEmpty());
        QCOMPARE(fixture.told.changes.size(), 2);
    }

    // The span and the heat map's switches change their part alone.
    void spanHandAndMetricChangeTheirPart()
    {
        TwoProfiles fixture;
        fixture.model->chooseSpan(Span::Week);
        QCOMPARE(fixture.shown().progress.span, Span::Week);
        QCOMPARE(fixture.shown().progress.days, 7);
        QCOMPARE(fixture.shown().progress.dates.size(), 7);
        QCOMPARE(fixture.shown().progress.speed.lines,
            (QList<QList<QPointF>> { { { 5.5, 6 }, { 6.5, 6 } } }));
        fixture.model->chooseHand(chords::Hand::Right);
        QCOMPARE(fixture.shown().heat.hand, chords::Hand::Right);
        QCOMPARE(fixture.shown().heat.keys[1].figure, QStringLiteral("100%")); // b, 7 strokes
        QCOMPARE(fixture.shown().heat.keys[0].figure, QString()); // a: the left hand's
        fixture.model->chooseMetric(HeatMetric::MeanTime);
        QCOMPARE(fixture.shown().heat.metric, HeatMetric::MeanTime);
        QCOMPARE(fixture.shown().heat.keys[1].figure, QStringLiteral("400"));
        QCOMPARE(fixture.shown().heat.goodLabel, QStringLiteral("400 ms"));
        QCOMPARE(fixture.told.changes,
            (QList<StatsParts> {
                StatsPart::Body | StatsPart::Progress, StatsPart::Heat, StatsPart::Heat }));
    }

    // Another program on the same record (a second Chordlet practising while this one shows the
    // record alone) tells this one nothing: a look at the record finds its run, once. A run of
    // this program's own still under way is not read at each of its writes: its end is told.
    void aRunOfAnotherProgramShowsAtTheNextLook()
    {
        TwoProfiles fixture;
        fixture.model->checkForChanges();
        QVERIFY(fixture.told.changes.isEmpty());

        record::RunRecorder own(&fixture.session, fixture.folder.ticks);
        own.startRun(keyPracticeRun());
        own.addStroke(PractisedRecord::stroke(QStringLiteral("ab"), QStringLiteral("ab"), 400));
        own.flush();
        fixture.session.waitForWrites();
        fixture.model->checkForChanges();
        QVERIFY(fixture.told.changes.isEmpty());
        own.abandonRun();
        fixture.session.waitForWrites();
        QCoreApplication::processEvents(); // the session tells the run was left
        QCOMPARE(fixture.shown().runs.rows.size(), 4);
        const qsizetype told = fixture.told.changes.size();

        record::RecordSession other(
            fixture.folder.recordPath(), fixture.folder.clock, fixture.folder.dialogs.prompts());
        {
            record::RunRecorder recorder(&other, fixture.folder.ticks);
            recorder.startRun(keyPracticeRun());
            recorder.addStroke(
                PractisedRecord::stroke(QStringLiteral("cd"), QStringLiteral("cd"), 400));
            recorder.endRun(record::RunEnd::counted(1, 1));
        }
        other.waitForWrites();
        QCOMPARE(fixture.shown().runs.rows.size(), 4);
        fixture.model->checkForChanges();
        QCOMPARE(fixture.told.changes.size(), told + 1);
        QCOMPARE(fixture.shown().runs.count, QStringLiteral("共 5 次练习, 最近的在前."));
        fixture.model->checkForChanges();
        QCOMPARE(fixture.told.changes.size(), told + 1);
    }

    // A run and a keyboard check ended after the model read the record are shown once it
    // refreshes, when asked or when the session says the record changed, and not before. The
    // learner's choices stay.
    void refreshShowsWhatEndedSinceOpening_data()
    {
        QTest::addColumn<bool>("asked"); // else told by the session
        QTest::newRow("asked") << true;
        QTest::newRow("told by the session") << false;
    }
    void refreshShowsWhatEndedSinceOpening()
    {
        QFETCH(bool, asked);
        TwoProfiles fixture;
        fixture.model->chooseSpan(Span::Week);
        fixture.model->chooseHand(chords::Hand::Right);
        fixture.model->chooseRun(0);
        const QString strokesTitle = fixture.shown().runs.strokesTitle;
        const QList<QStringList> chosenStrokes = fixture.shown().runs.strokes;
        QVERIFY(!chosenStrokes.isEmpty());
        fixture.practise(0, strokes(5, "ef", "ef"), 10);
        fixture.session.recordKeyboardCheck({ { { 'J', 'K' }, { 'J' }, false } });
        fixture.session.waitForWrites();
        QCOMPARE(fixture.shown().runs.rows.size(), 3);

        if (asked)
            fixture.model->refresh();
        else
            QCoreApplication::processEvents();
        const StatsDisplay& shown = fixture.shown();
        QCOMPARE(fixture.told.changes.back(), EveryPart);
        QCOMPARE(shown.runs.count, QStringLiteral("共 4 次练习, 最近的在前."));
        QCOMPARE(shown.runs.rows.size(), 4);
        QCOMPARE(shown.runs.rows[0][3], QStringLiteral("随机"));
        QCOMPARE(shown.runs.rows[0][4], QStringLiteral("5"));
        // The run chosen is chosen still, a row further down.
        QCOMPARE(shown.runs.chosen, 1);
        QVERIFY(shown.runs.deletable);
        QCOMPARE(shown.runs.strokes, chosenStrokes);
        QCOMPARE(shown.runs.strokesTitle, strokesTitle);
        QCOMPARE(shown.progress.span, Span::Week);
        QCOMPARE(shown.heat.hand, chords::Hand::Right);
        QCOMPARE(shown.window, Window::KeyPractice);
        QCOMPARE(shown.currentProfile, 0);
        QVERIFY(column(shown.weak.letters, 0).contains(QStringLiteral("e")));
        QCOMPARE(shown.progress.minutes.bars.back(), 30 / 60.0);
        QCOMPARE(shown.progress.days, 7);
        QCOMPARE(shown.checks.count, QStringLiteral("共 1 次键盘检测, 最近的在前."));
        QVERIFY(shown.checks.listed);
        fixture.model->chooseCheck(0);
        QCOMPARE(shown.checks.failed, (QList<QStringList> { { "J + K", "J", "未能全部送达" } }));
        QVERIFY(shown.checks.failedTitle.endsWith(QStringLiteral("1 项按键未能全部送达:")));
        // The check chosen stays chosen too.
        fixture.session.recordKeyboardCheck({ { { 'J', 'K' }, { 'J', 'K' }, true } });
        fixture.session.waitForWrites();
        if (asked)
            fixture.model->refresh();
        else
            QCoreApplication::processEvents();
        QCOMPARE(shown.checks.rows.size(), 2);
        QCOMPARE(shown.checks.chosen, 1);
        QCOMPARE(shown.checks.failed.size(), 1);
    }

    // A long list holds its latest page; each read adds the next, until the end.
    void runsAreReadAPageAtATime()
    {
        PractisedRecord practised;
        QCOMPARE(record::testing::generateRecord(
                     practised.folder.recordPath(), { 3, 150, 1, PractisedRecord::Today, false, 3 })
                     .message(),
            QString());
        StatsModel model(practised.session, practised.folder.clock);
        Told told;
        model.setListener(&told);
        const RunsDisplay& runs = model.display().runs;
        QCOMPARE(runs.count, QStringLiteral("共 450 次练习, 最近的在前."));
        QList<qsizetype> rows { runs.rows.size() };
        QList<bool> more { runs.more };
        for (int page = 1; runs.more && page < 5; ++page) {
            model.readMoreRuns();
            rows << runs.rows.size();
            more << runs.more;
        }
        QCOMPARE(rows, (QList<qsizetype> { 200, 400, 450 }));
        QCOMPARE(more, (QList<bool> { true, true, false }));
        QCOMPARE(told.changes,
            (QList<StatsParts> {
                StatsPart::Body | StatsPart::MoreRuns, StatsPart::Body | StatsPart::MoreRuns }));
        model.readMoreRuns(); // at the end: nothing is read, nothing told
        QCOMPARE(told.changes.size(), 2);

        // The oldest run, two days ago, and its one stroke.
        const QString twoDaysAgo = PractisedRecord::Today.addDays(-2).toString(Qt::ISODate);
        QCOMPARE(runs.rows[449][0].left(10), twoDaysAgo);
        model.chooseRun(449);
        QCOMPARE(runs.chosen, 449);
        QCOMPARE(runs.strokes.size(), 1);
        QVERIFY(runs.strokesTitle.startsWith(twoDaysAgo));
        QVERIFY(runs.strokesTitle.endsWith(QStringLiteral(" 开始的练习, 1 击:")));
        // Read again, the list is as long as it was and the run stays chosen.
        model.refresh();
        QCOMPARE(runs.rows.size(), 450);
        QCOMPARE(runs.chosen, 449);
        QCOMPARE(runs.strokes.size(), 1);
        model.chooseRun(-1);
        QCOMPARE(runs.chosen, -1);
        QVERIFY(runs.strokes.isEmpty());
        QCOMPARE(runs.strokesTitle, ChooseRunText);
    }

    // The session cannot open the record: there is nothing but the problem.
    void anUnopenableRecordGivesTheProblem()
    {
        PractisedRecord practised;
        practised.practise(0, strokes(2, "ab", "ab"), 10);
        const QString path = practised.folder.recordPath();
        const QStringList newer { QStringLiteral("PRAGMA user_version = 99") };
        QVERIFY(change(path, newer));

        StatsModel model(practised.folder.newSession(), practised.folder.clock);
        QVERIFY(!model.display().opened);
        QCOMPARE(model.display().problem,
            QStringLiteral("练习记录文件由更新版本的程序写成,本次练习不作记录.\n记录文件:%1")
                .arg(path));
        QVERIFY(!model.display().exportEnabled);
        QVERIFY(model.display().profiles.isEmpty());
        // Whatever is chosen, the reason stands.
        const QString reason = model.display().problem;
        model.chooseWindow(Window::Article);
        model.chooseSpan(Span::Year);
        model.refresh();
        QCOMPARE(model.display().problem, reason);
        QVERIFY(!model.display().exportEnabled);
    }
    // The session opens the record, which then cannot be read: the profiles are there, the problem
    // in place of the pages, and nothing is exported; a refresh once it can be read shows it.
    void aRecordThatBecomesUnreadableSaysSoUntilReadableAgain()
    {
        PractisedRecord practised;
        practised.practise(0, strokes(2, "ab", "ab"), 10);
        const QString path = practised.folder.recordPath();
        QVERIFY(practised.session.open());
        const qint64 version = record::testing::scalar(path, QStringLiteral("PRAGMA user_version"));
        QVERIFY(change(path, { QStringLiteral("PRAGMA user_version = 99") }));
        StatsModel model(practised.session, practised.folder.clock);
        Told told;
        model.setListener(&told);
        const StatsDisplay& shown = model.display();
        QVERIFY(shown.opened);
        QCOMPARE(shown.problem,
            QStringLiteral("练习记录无法读取.\n记录文件:%1\n原因:文件是较新版本的程序写的")
                .arg(path));
        QVERIFY(!shown.exportEnabled);
        QCOMPARE(shown.profiles, QStringList { "默认" });
        QVERIFY(shown.runs.rows.isEmpty());

        QTemporaryDir target;
        model.exportRecord(target.path());
        QVERIFY(told.notices.isEmpty());
        QCOMPARE(told.errors, QStringList { QStringLiteral("导出失败.\n") + shown.problem });
        QVERIFY(QDir(target.path()).isEmpty());
        QCOMPARE(model.exportFolder(), target.path());

        QVERIFY(change(path, { QStringLiteral("PRAGMA user_version = %1").arg(version) }));
        model.refresh();
        QCOMPARE(shown.problem, QString());
        QVERIFY(shown.exportEnabled);
        QCOMPARE(shown.runs.rows.size(), 1);
    }

    // A record the session cannot write, for the file or its folder is read-only, is shown as it
    // is, with its profiles; they cannot be changed, and the export still works.
    void aReadOnlyRecordIsShownReadOnly_data()
    {
        QTest::addColumn<bool>("folderToo");
        QTest::newRow("the file") << false;
        QTest::newRow("the folder") << true;
    }
    void aReadOnlyRecordIsShownReadOnly()
    {
        QFETCH(bool, folderToo);
        TwoProfiles fixture;
        QVERIFY(fixture.session.setCurrentProfile(fixture.second));
        fixture.model.reset();
        const QString path = fixture.folder.recordPath();
        fixture.folder.session.reset();
        const QString marked = folderToo ? QFileInfo(path).path() : path;
        const auto permissions = QFile::permissions(marked);
        QVERIFY(QFile::setPermissions(
            marked, QFile::ReadOwner | (folderToo ? QFile::ExeOwner : QFile::Permissions())));
        record::RecordSession& session = fixture.folder.newSession();
        StatsModel model(session, fixture.folder.clock);
        Told told;
        model.setListener(&told);
        QTemporaryDir target;
        model.exportRecord(target.path());
        model.chooseProfile(0);
        QVERIFY(model.addProfile(QStringLiteral("台式机")).ok());
        const DeletionQuestion deletion = model.profileDeletion();
        QVERIFY(QFile::setPermissions(marked, permissions));

        const StatsDisplay& shown = model.display();
        QVERIFY(!session.recording());
        QVERIFY(shown.opened);
        QCOMPARE(shown.problem, QString());
        QCOMPARE(shown.profiles, (QStringList { "默认", "笔记本" }));
        QCOMPARE(shown.currentProfile, 1);
        QVERIFY(!shown.profilesChangeable);
        QVERIFY(!shown.profileDeletable);
        QCOMPARE(shown.readOnlyNote,
            QStringLiteral("只能查看: 档案不能新建, 改名, 删除或切换. %1")
                .arg(QString(session.message()).replace(u'\n', u' ')));
        QVERIFY(shown.readOnlyNote.contains(QStringLiteral("文件或文件夹是只读的")));
        QVERIFY(shown.exportEnabled);
        QVERIFY(told.errors.isEmpty());
        QCOMPARE(told.notices.size(), 1);
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), 3);
        // Choosing and adding are both refused.
        QCOMPARE(told.warnings, QStringList(2, QStringLiteral("练习记录无法写入, 档案不能更改.")));
        QCOMPARE(deletion.id, 0);
        QCOMPARE(shown.currentProfile, 1);
        QCOMPARE(fixture.folder.dialogs.messages.size(), 1); // the session's one message

        // The record's choice of profile is as it was.
        record::RecordReader reader(path);
        QVERIFY(reader.open());
        QCOMPARE(reader.currentProfile(), fixture.second);
    }

    // A read-only record that an earlier version wrote cannot be brought up to date: it is shown
    // read-only from a copy brought up to date, saying so, and the file stays as it was.
    void aReadOnlyRecordOfAnEarlierVersionIsShownReadOnly()
    {
        record::testing::RecordFolder folder;
        const QString path = folder.recordPath();
        QVERIFY(record::testing::loadDump(path, QStringLiteral(RECORD_TEST_DATA "/record-v2.sql")));
        const QString marked = QFileInfo(path).path();
        const auto permissions = QFile::permissions(marked);
        QVERIFY(QFile::setPermissions(marked, QFile::ReadOwner | QFile::ExeOwner));
        record::RecordSession& session = folder.newSession();
        StatsModel model(session, folder.clock);
        Told told;
        model.setListener(&told);
        QTemporaryDir target;
        model.exportRecord(target.path());
        QVERIFY(QFile::setPermissions(marked, permissions));

        const StatsDisplay& shown = model.display();
        QVERIFY(!session.recording());
        QVERIFY(shown.opened);
        QCOMPARE(shown.problem, QString());
        QCOMPARE(shown.profiles, QStringList { "默认" });
        QVERIFY(!shown.profilesChangeable);
        QVERIFY(shown.readOnlyNote.contains(QStringLiteral("文件或文件夹是只读的")));
        QVERIFY2(shown.readOnlyNote.contains(record::olderVersionNote(2)),
            qPrintable(shown.readOnlyNote));
        QCOMPARE(shown.runs.rows.size(), 6);
        QVERIFY(told.errors.isEmpty());
        QCOMPARE(told.notices.size(), 1);
        QCOMPARE(record::testing::scalar(path, QStringLiteral("PRAGMA user_version")), 2);
    }

    // A read that finds the file damaged has the session set it aside with one message; the new
    // record is shown once it is made.
    void aDamagedRecordIsSetAsideAndTheNewOneShown()
    {
        PractisedRecord practised;
        record::testing::RecordShape shape;
        shape.days = 3;
        shape.runsPerDay = 5;
        shape.strokesPerRun = 100;
        shape.lastDay = PractisedRecord::Today;
        QCOMPARE(record::testing::generateRecord(practised.folder.recordPath(), shape).message(),
            QString());
        QVERIFY(practised.session.open());
        QVERIFY(record::testing::damageMiddlePages(practised.folder.recordPath()));
        StatsModel model(practised.session, practised.folder.clock);
        const StatsDisplay& shown = model.display();
        // The strokes of some run lie on the damaged pages.
        for (int row = 0; shown.problem.isEmpty() && row < shown.runs.rows.size(); ++row)
            model.chooseRun(row);
        QCOMPARE(shown.problem,
            QStringLiteral("练习记录无法读取.\n记录文件:%1\n原因:文件已损坏")
                .arg(practised.folder.recordPath()));

        practised.session.waitForWrites();
        QCoreApplication::processEvents();
        QCOMPARE(practised.folder.dialogs.messages.size(), 1);
        QVERIFY(practised.folder.dialogs.texts()[0].startsWith(
            QStringLiteral("练习记录文件已损坏,已改名保留为")));
        QCOMPARE(shown.problem, QString());
        QVERIFY(shown.hintShown);
        QCOMPARE(shown.profiles, QStringList { "默认" });
        QVERIFY(shown.runs.rows.isEmpty());
    }

    // A run deleted goes with its strokes and what it added to the figures; the question names
    // it. A run still being practised is not deleted.
    void aRunIsDeletedWithWhatItAdded()
    {
        TwoProfiles fixture;
        QVERIFY(fixture.model->runDeletion().text.isEmpty()); // none chosen
        // The run of yesterday, the oldest.
        fixture.model->chooseRun(2);
        const DeletionQuestion question = fixture.model->runDeletion();
        const qint64 runId = question.id;
        QCOMPARE(question.text,
            QStringLiteral("删除 %1 开始的这次练习 (%2, 随机)? 它的每一击和它在统计中的数字都一并"
                           "删除. 此操作无法撤销.")
                .arg(fixture.shown().runs.rows[2][0], fixture.shown().runs.rows[2][1]));
        const record::DeleteResult result = fixture.model->deleteRun(runId);
        QVERIFY(result.ok());
        const StatsDisplay& shown = fixture.shown();
        QCOMPARE(shown.runs.rows.size(), 2);
        QCOMPARE(shown.runs.chosen, -1);
        QVERIFY(!shown.runs.deletable);
        QCOMPARE(fixture.told.changes.back(), EveryPart);
        // Only today's run of key practice is left in the figures.
        QCOMPARE(shown.progress.speed.lines, (QList<QList<QPointF>> { { { 29.5, 6 } } }));
        record::RecordReader reader(fixture.folder.recordPath());
        QVERIFY(reader.open());
        QVERIFY(reader.strokes(runId).isEmpty());
        QCOMPARE(reader.runCount(fixture.first), 2);
        const QList<record::LetterSummary> letters
            = reader.letters(fixture.first, Window::KeyPractice);
        QCOMPARE(letters.isEmpty() ? -1 : letters[0].strokes, 4);

        // A run begun and not ended.
        record::RunRecorder recorder(&fixture.session, fixture.folder.ticks);
        record::RunStart run;
        run.hands = chords::KeyMode::BothHands;
        run.sourceKind = record::SourceKind::Random;
        recorder.startRun(run);
        recorder.addStroke(
            PractisedRecord::stroke(QStringLiteral("ab"), QStringLiteral("ab"), 300));
        recorder.flush();
        fixture.session.waitForWrites();
        fixture.model->refresh();
        fixture.model->chooseRun(0);
        const DeletionQuestion current = fixture.model->runDeletion();
        QVERIFY(current.id != 0);
        const record::DeleteResult refused = fixture.model->deleteRun(current.id);
        QCOMPARE(refused.message(), record::RunInProgressMessage);
        QCOMPARE(shown.runs.rows.size(), 3);
        QCOMPARE(shown.runs.chosen, 0);
        recorder.endRun({});
    }

    // A profile deleted goes with its runs; the question names it and what goes with it, and
    // another profile becomes the current one. The last profile is not offered for deletion.
    void aProfileIsDeletedAndAnotherBecomesCurrent()
    {
        TwoProfiles fixture;
        QVERIFY(fixture.shown().profileDeletable);
        fixture.session.recordKeyboardCheck({ { { 'J', 'K' }, { 'J', 'K' }, true } });
        fixture.session.waitForWrites();
        fixture.model->refresh();
        const DeletionQuestion question = fixture.model->profileDeletion();
        QCOMPARE(question.id, fixture.first);
        QCOMPARE(question.text,
            QStringLiteral("删除档案\"默认\"及其全部 3 次练习和 1 次键盘检测? 此操作无法撤销."));
        QVERIFY(fixture.model->deleteProfile(question.id).ok());
        const StatsDisplay& shown = fixture.shown();
        QCOMPARE(shown.profiles, QStringList { "笔记本" });
        QCOMPARE(shown.currentProfile, 0);
        QCOMPARE(fixture.session.currentProfile(), fixture.second);
        QVERIFY(shown.runs.rows.isEmpty());
        QVERIFY(!shown.checks.listed);
        QVERIFY(!shown.profileDeletable);
        QCOMPARE(fixture.model->profileDeletion().id, 0);
        QCOMPARE(fixture.told.changes.back(), EveryPart);
        record::RecordReader reader(fixture.folder.recordPath());
        QVERIFY(reader.open());
        QCOMPARE(reader.runCount(0), 0);
    }

    void theRecordIsExportedIntoTheFolderChosen()
    {
        TwoProfiles fixture;
        QCOMPARE(fixture.model->exportFolder(), QDir::homePath());
        QTemporaryDir target;
        fixture.model->exportRecord(target.path());
        QVERIFY(fixture.told.errors.isEmpty());
        const QDir folder(target.path());
        QCOMPARE(fixture.told.notices,
            QStringList { QStringLiteral("练习记录已导出到:\n%1\n%2\n%3")
                              .arg(folder.filePath("runs.csv"), folder.filePath("strokes.csv"),
                                  folder.filePath("keyboard_checks.csv")) });
        QCOMPARE(folder.entryList(QDir::Files),
            (QStringList { "keyboard_checks.csv", "runs.csv", "strokes.csv" }));
        QCOMPARE(fixture.model->exportFolder(), target.path());
    }
};

QTEST_GUILESS_MAIN(TestStatsModel)
#include "tst_statsmodel.moc"
