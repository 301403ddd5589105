// SPDX-License-Identifier: GPL-3.0-or-later
// What the learner does in the statistics window: choose, add, rename and delete profiles, delete
// runs, look at a record that cannot be written, and export the record to CSV.
#include "record/csvexport.h"
#include "record/profilename.h"
#include "record/recorder.h"
#include "stats/window/profilenamedialog.h"
#include "statsfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

using record::Profile;

namespace {

// Refusal expected for a name that is empty or only spaces. Both the "empty" and "only spaces"
// rows expect it, so the window trims a name before it checks for emptiness.
const QString Empty = QStringLiteral("档案名不能为空,请输入一个名字.");
// Builds the refusal expected for a name already in use, with the name put in place of %1.
QString taken(const QString& name)
{
    return QStringLiteral("已有名为\"%1\"的档案,请换一个名字.").arg(name);
}

// A record with one run in the first profile, "默认", and a second profile, "笔记本".
struct TwoProfiles : StatsFixture {
    // The order of steps matters. The run is practised before the second profile exists, so it
    // belongs to the first profile. The window opens last, so it reads both profiles. The tests
    // expect `first` to still be current after `addProfile` here.
    TwoProfiles()
    {
        practise(0, { stroke("ab", "ab", 400) }, 10);
        first = session.currentProfile();
        // If `addProfile` gives no id, `value_or(0)` leaves `second` at 0, so later comparisons
        // against it fail instead of reading an empty optional.
        second = session.addProfile(QStringLiteral("笔记本")).value_or(0);
        open();
    }

    QComboBox* profiles() const { return control<QComboBox>(QStringLiteral("profileBox")); }
    // Counts the runs the window shows for the current profile. Right after construction this is 1
    // for the first profile and 0 for the second.
    int runRows() const
    {
        return control<QTableView>(QStringLiteral("runsTable"))->model()->rowCount();
    }

    // Clicks a button that opens the name dialog, types `name` and presses OK.
    QPointer<stats::ProfileNameDialog> enterName(const QString& button, const QString& name)
    {
        // The click must open the dialog before `findChild` can find it among the window's
        // children.
        control<QAbstractButton>(button)->click();
        // `QPointer` turns to null if the dialog is deleted after `accept`, so callers can test
        // `!dialog || !dialog->isVisible()` without touching a dangling pointer.
        QPointer dialog = window->findChild<stats::ProfileNameDialog*>();
        // `qFatal` stops the whole run instead of failing one case. `QVERIFY` returns from the
        // function it is in, so it cannot be used in one that returns a value.
        if (!dialog || !dialog->isVisible())
            qFatal("the name dialog did not open");
        dialog->nameEdit()->setText(name);
        // Whether the dialog closes depends on the name. On a refusal it stays open with the typed
        // text still in it.
        dialog->accept();
        return dialog;
    }

    // Profile ids kept from construction, compared against the session's current profile and its
    // profile list.
    qint64 first = 0;
    qint64 second = 0;
};

} // namespace

class TestStatsWindowActions : public QObject {
    Q_OBJECT
private slots:
    // The profile chosen is the current one for future runs, and the window shows its record.
    void choosingAProfileMakesItCurrent()
    {
        // Starts with two profiles in the box, the first current with its one run shown, and the
        // hint hidden because there are runs.
        TwoProfiles fixture;
        QComboBox* profiles = fixture.profiles();
        QCOMPARE(profiles->count(), 2);
        QCOMPARE(profiles->currentText(), QStringLiteral("默认"));
        QCOMPARE(fixture.runRows(), 1);
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isHidden());

        // `setCurrentIndex` alone does not emit `activated`, which Qt sends only for a user's
        // choice. The test emits it by hand to act as the learner.
        profiles->setCurrentIndex(1);
        emit profiles->activated(1);
        QCOMPARE(fixture.session.currentProfile(), fixture.second);
        QCOMPARE(fixture.runRows(), 0);
        // The hint appears when the shown profile has no runs.
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isVisible());

        // A fresh session on the same folder also sees the second profile as current. This shows
        // the choice was stored, not only held by the window's session.
        record::RecordSession& again = fixture.folder.newSession();
        QCOMPARE(again.currentProfile(), fixture.second);
    }

    void aNewProfileNeedsAFreeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty: taken
        // The accepted rows give no refusal. The test then expects the stored name to be trimmed
        // to "台式机" even when typed with spaces around it.
        QTest::newRow("a free name") << "台式机"
                                     << "";
        QTest::newRow("spaces around a free name") << "  台式机 "
                                                   << "";
        QTest::newRow("empty") << "" << Empty;
        QTest::newRow("only spaces") << "   " << Empty;
        QTest::newRow("taken") << "笔记本" << taken(QStringLiteral("笔记本"));
    }
    void aNewProfileNeedsAFreeName()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        TwoProfiles fixture;
        // Types the row's name through the new-profile button and keeps the dialog to check
        // whether it stayed open.
        const QPointer dialog = fixture.enterName(QStringLiteral("newProfileButton"), name);
        const QList<Profile> profiles = fixture.session.profiles();
        if (!refusal.isEmpty()) {
            // A refused name produces exactly one message: the row's refusal.
            QCOMPARE(fixture.folder.dialogs.texts(), QStringList { refusal });
            // The dialog stays, with the name as typed, for the learner to change.
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->nameEdit()->text(), name);
            QCOMPARE(profiles.size(), 2);
            QCOMPARE(fixture.session.currentProfile(), fixture.first);
            return;
        }
        // An accepted name produces no message, and the dialog is either closed or deleted.
        QVERIFY(fixture.folder.dialogs.messages.isEmpty());
        QVERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(profiles.size(), 3);
        // The new profile is appended after the two existing ones, under its trimmed name.
        QCOMPARE(profiles[2].name, QStringLiteral("台式机"));
        // The new profile is the current one, and shown.
        QCOMPARE(fixture.session.currentProfile(), profiles[2].id);
        QCOMPARE(fixture.profiles()->currentText(), QStringLiteral("台式机"));
        QCOMPARE(fixture.profiles()->count(), 3);
        // The new profile starts with no runs, so the table is empty.
        QCOMPARE(fixture.runRows(), 0);
    }

    void aProfileIsRenamedToAFreeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("shown"); // the first profile's name after
        QTest::newRow("a free name") << "台式机"
                                     << ""
                                     << "台式机";
        // Keeping a profile's own name is accepted. The taken check skips the profile being
        // renamed.
        QTest::newRow("its own name") << "默认"
                                      << ""
                                      << "默认";
        QTest::newRow("empty") << "" << Empty << "默认";
        QTest::newRow("taken") << "笔记本" << taken(QStringLiteral("笔记本")) << "默认";
    }
    void aProfileIsRenamedToAFreeName()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QFETCH(QString, shown);
        TwoProfiles fixture;
        // These steps are written out instead of using `enterName`, because the dialog must be
        // checked for the current name before anything is typed.
        fixture.control<QAbstractButton>(QStringLiteral("renameProfileButton"))->click();
        QPointer dialog = fixture.window->findChild<stats::ProfileNameDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("默认")); // the name to change
        dialog->nameEdit()->setText(name);
        dialog->accept();
        // An accepted rename gives no message. A refused one gives only its refusal.
        QCOMPARE(fixture.folder.dialogs.texts(),
            refusal.isEmpty() ? QStringList() : QStringList { refusal });
        // The dialog is gone exactly when no refusal was expected.
        QCOMPARE(!dialog || !dialog->isVisible(), refusal.isEmpty());
        // The whole list is compared, so ids, order and the second profile must stay unchanged and
        // only the first profile's name may differ.
        QCOMPARE(fixture.session.profiles(),
            (QList<Profile> { { fixture.first, shown }, { fixture.second, "笔记本" } }));
        QCOMPARE(fixture.profiles()->currentText(), shown);
        // A rename leaves the same profile current, with its one run still shown.
        QCOMPARE(fixture.session.currentProfile(), fixture.first);
        QCOMPARE(fixture.runRows(), 1);
    }

    // A name longer than a profile's may be is not taken into the box.
    void theNameBoxTakesAProfilesLongestName()
    {
        TwoProfiles fixture;
        fixture.control<QAbstractButton>(QStringLiteral("newProfileButton"))->click();
        QPointer dialog = fixture.window->findChild<stats::ProfileNameDialog*>();
        QVERIFY(dialog);
        // The line edit's limit equals the record's longest name, so it cannot take a longer one.
        QCOMPARE(dialog->nameEdit()->maxLength(), int(record::MaxProfileNameLength));
        // A name of exactly the maximum length, made of one repeated character.
        const QString longest(record::MaxProfileNameLength, QChar(0x952e));
        // One character past the limit. `QLineEdit::setText` cuts text at `maxLength`, so only
        // `longest` reaches the record.
        dialog->nameEdit()->setText(longest + QStringLiteral("盘"));
        dialog->accept();
        QCOMPARE(fixture.session.profiles().back().name, longest);
        // Shown whole in the list, the name does not widen the window.
        QCOMPARE(fixture.profiles()->currentText(), longest);
        // A name at the limit must not push the window wider than the screen's available area.
        QVERIFY(fixture.window->width() <= fixture.window->screen()->availableGeometry().width());
    }

    // A run is deleted after a question that names it: yes deletes it, no keeps it, and a run
    // still being practised is refused with a message.
    void aRunIsDeletedAfterAQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("practised"); // the run is still being practised
        QTest::addColumn<int>("rows"); // after
        QTest::newRow("yes") << true << false << 0;
        QTest::newRow("no") << false << false << 1;
        // The run in progress is refused after the learner answers yes. No run is deleted, so both
        // the fixture's run and the recorder's run remain: 2 rows.
        QTest::newRow("a run being practised") << true << true << 2;
    }
    void aRunIsDeletedAfterAQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(bool, practised);
        QFETCH(int, rows);
        TwoProfiles fixture;
        // A second writer on the same session, used only in the practised row to have a run still
        // open.
        record::RunRecorder recorder(&fixture.session, fixture.folder.ticks);
        if (practised) {
            recorder.startRun({});
            recorder.addStroke(PractisedRecord::stroke("ab", "ab", 400));
            // The stroke is flushed and written, and the model is refreshed, so the open run
            // appears in the table before a row is selected.
            recorder.flush();
            fixture.session.waitForWrites();
            fixture.window->model().refresh();
        }
        auto* remove = fixture.control<QAbstractButton>(QStringLiteral("deleteRunButton"));
        // Deleting is disabled until a run is selected.
        QVERIFY(!remove->isEnabled());
        // In the practised row the test expects this first row to be the run in progress, since
        // deleting it brings the in-progress warning.
        fixture.control<QTableView>(QStringLiteral("runsTable"))->selectRow(0);
        QVERIFY(remove->isEnabled());
        // The answer is queued before the click because the click asks its question at once.
        fixture.folder.dialogs.answerNext(
            yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
        remove->click();

        const QList<platform::MessageRequest>& asked = fixture.folder.dialogs.messages;
        // In the practised row the question is still asked first. The warning follows as a second
        // message.
        QCOMPARE(asked.size(), practised ? 2 : 1);
        QCOMPARE(asked[0].buttons, platform::MessageButtons::YesNo);
        // The question begins with the run's date in ISO form and its 12:00 start. `QVERIFY2`
        // prints the actual text if the start differs.
        QVERIFY2(asked[0].text.startsWith(QStringLiteral("删除 %1 12:00 开始的这次练习 (键位练习")
                                              .arg(PractisedRecord::Today.toString(Qt::ISODate))),
            qPrintable(asked[0].text));
        if (practised) {
            QCOMPARE(asked[1].text, record::RunInProgressMessage);
            QCOMPARE(asked[1].icon, platform::MessageIcon::Warning);
        }
        QCOMPARE(fixture.runRows(), rows);
        // The hint shows when no runs remain. With no rows left, the delete button is disabled
        // again.
        QCOMPARE(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isVisible(), rows == 0);
        QCOMPARE(remove->isEnabled(), rows > 0);
        // Ends the run opened above, so no run is left in progress once the test finishes.
        if (practised)
            recorder.endRun({});
    }

    // A profile is deleted after a question that names it and its runs; another becomes the
    // current one, and the last is not offered for deletion.
    void aProfileIsDeletedAfterAQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void aProfileIsDeletedAfterAQuestion()
    {
        QFETCH(bool, yes);
        TwoProfiles fixture;
        auto* remove = fixture.control<QAbstractButton>(QStringLiteral("deleteProfileButton"));
        // With two profiles, deleting is offered.
        QVERIFY(remove->isEnabled());
        fixture.folder.dialogs.answerNext(
            yes ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
        remove->click();
        // The question names the profile and its number of runs, here 1.
        QCOMPARE(fixture.folder.dialogs.texts(),
            QStringList { QStringLiteral("删除档案\"默认\"及其全部 1 次练习? 此操作无法撤销.") });
        QCOMPARE(fixture.folder.dialogs.messages[0].buttons, platform::MessageButtons::YesNo);
        // After yes, the remaining profile becomes current and shown, with none of the deleted
        // profile's runs. The button is disabled because the last profile cannot be deleted.
        QCOMPARE(fixture.profiles()->count(), yes ? 1 : 2);
        QCOMPARE(fixture.profiles()->currentText(), yes ? QStringLiteral("笔记本") : "默认");
        QCOMPARE(fixture.session.currentProfile(), yes ? fixture.second : fixture.first);
        QCOMPARE(fixture.runRows(), yes ? 0 : 1);
        QCOMPARE(remove->isEnabled(), !yes);
    }

    // A record the program cannot write is shown read-only: the profiles cannot be changed, a
    // note says why, and the export works.
    void aReadOnlyRecordIsShownWithoutProfileChanges()
    {
        TwoProfiles fixture;
        // The window goes before the session it was built on. The session goes before the
        // permissions change, so the next session opens the file afresh.
        fixture.window.reset();
        const QString path = fixture.folder.recordPath();
        fixture.folder.session.reset();
        const auto permissions = QFile::permissions(path);
        // Only the owner may read the record file while the new session opens it.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        record::RecordSession& session = fixture.folder.newSession();
        stats::StatsWindow window(session, fixture.folder.clock, fixture.folder.dialogs);
        window.show();
        // Permissions are restored right after the window is shown. The test still expects
        // read-only controls, so the state found at opening is what counts.
        QVERIFY(QFile::setPermissions(path, permissions));

        for (const char* name :
            { "profileBox", "newProfileButton", "renameProfileButton", "deleteProfileButton" })
            QVERIFY2(!window.findChild<QWidget*>(QLatin1String(name))->isEnabled(), name);
        auto* note = window.findChild<QLabel*>(QStringLiteral("readOnlyLabel"));
        QVERIFY(note && note->isVisible());
        QVERIFY(note->text().startsWith(QStringLiteral("只能查看")));
        QVERIFY(note->text().contains(QStringLiteral("文件或文件夹是只读的")));
        // A read-only record is shown through its own note, not as a problem.
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("problemLabel"))->isVisible());
        QVERIFY(window.findChild<QAbstractButton*>(QStringLiteral("exportButton"))->isEnabled());
        auto* runs = window.findChild<QTableView*>(QStringLiteral("runsTable"));
        // The runs stay readable. Selecting one still leaves its deletion disabled while its one
        // stroke is listed.
        QCOMPARE(runs->model()->rowCount(), 1);
        runs->selectRow(0);
        QVERIFY(
            !window.findChild<QAbstractButton*>(QStringLiteral("deleteRunButton"))->isEnabled());
        QCOMPARE(
            window.findChild<QTableView*>(QStringLiteral("strokesTable"))->model()->rowCount(), 1);
    }

    void theRecordIsExportedToTheChosenFolder()
    {
        TwoProfiles fixture;
        // Adds a keyboard check with one combination, so the checks file has a row. The wait makes
        // sure it is on disk before exporting.
        fixture.session.recordKeyboardCheck({ { { 'J', 'K' }, { 'J' }, false } });
        fixture.session.waitForWrites();
        QTemporaryDir target;
        // Queues the folder the dialogs fake returns to the export's folder choice.
        fixture.folder.dialogs.chooseFolderNext(target.path());
        fixture.control<QAbstractButton>(QStringLiteral("exportButton"))->click();

        const QString runs = target.filePath(QStringLiteral("runs.csv"));
        const QString strokes = target.filePath(QStringLiteral("strokes.csv"));
        const QString checks = target.filePath(QStringLiteral("keyboard_checks.csv"));
        QFile runsFile(runs), strokesFile(strokes);
        QVERIFY(runsFile.open(QIODevice::ReadOnly));
        QVERIFY(strokesFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> runLines = runsFile.readAll().split('\n');
        // Lines end in CR LF, so splitting on `\n` leaves a `\r` at the end of each piece. The
        // header must equal the column names as one CSV line.
        QCOMPARE(runLines[0], record::csvLine(record::runsColumns()).trimmed().toUtf8() + '\r');
        QCOMPARE(runLines.size(), 3); // the header, the run, and the end of the last line
        // Header plus the fixture's one stroke.
        QCOMPARE(strokesFile.readAll().count('\n'), 2);
        QFile checksFile(checks);
        QVERIFY(checksFile.open(QIODevice::ReadOnly));
        QCOMPARE(checksFile.readAll().count('\n'), 2); // the header and the one combination

        QCOMPARE(fixture.folder.dialogs.folderChoices.size(), 1);
        // One confirmation lists the three files in order: runs, strokes, checks.
        QCOMPARE(fixture.folder.dialogs.texts(),
            QStringList {
                QStringLiteral("练习记录已导出到:\n%1\n%2\n%3").arg(runs, strokes, checks) });
        // The next export starts where this one went.
        fixture.control<QAbstractButton>(QStringLiteral("exportButton"))->click();
        // The second export's folder choice opens where the first one wrote.
        QCOMPARE(fixture.folder.dialogs.folderChoices[1].startFolder, target.path());
    }

    void aCancelledOrFailedExportWritesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("a folder that cannot be written") << false;
    }
    void aCancelledOrFailedExportWritesNothing()
    {
        QFETCH(bool, cancel);
        TwoProfiles fixture;
        // A folder inside a file cannot be made.
        QTemporaryDir target;
        const QString file = target.filePath(QStringLiteral("a file"));
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString folder = file + QStringLiteral("/export");
        // With no folder queued, the test treats the choice as cancelled.
        if (!cancel)
            fixture.folder.dialogs.chooseFolderNext(folder);
        fixture.control<QAbstractButton>(QStringLiteral("exportButton"))->click();
        // The folder is asked for once in both rows.
        QCOMPARE(fixture.folder.dialogs.folderChoices.size(), 1);
        // Only the plain file remains in the temporary folder, so nothing was written beside it.
        QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList { QStringLiteral("a file") });
        if (cancel) {
            QVERIFY(fixture.folder.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(fixture.folder.dialogs.messages.size(), 1);
        const platform::MessageRequest& message = fixture.folder.dialogs.messages[0];
        // The failure message starts with a fixed phrase, names the folder that could not be made,
        // and uses the critical icon.
        QVERIFY(message.text.startsWith(QStringLiteral("导出失败.")));
        QVERIFY(message.text.contains(folder));
        QCOMPARE(message.icon, platform::MessageIcon::Critical);
    }
};

// `QTEST_MAIN` builds a widget application, which the window needs.
QTEST_MAIN(TestStatsWindowActions)
#include "tst_statswindow_actions.moc"
