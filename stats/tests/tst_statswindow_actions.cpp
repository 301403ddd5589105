// What the learner does in the statistics window: choose, add and rename profiles, and export
// the record to CSV.
#include "record/csvexport.h"
#include "stats/window/profilenamedialog.h"
#include "statsfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>

using record::Profile;

namespace {

const QString Empty = QStringLiteral("档案名不能为空,请输入一个名字.");
QString taken(const QString& name)
{
    return QStringLiteral("已有名为\"%1\"的档案,请换一个名字.").arg(name);
}

// A record with one run in the first profile, "默认", and a second profile, "笔记本".
struct TwoProfiles : StatsFixture {
    TwoProfiles()
    {
        practise(0, { stroke("ab", "ab", 400) }, 10);
        first = session.currentProfile();
        second = session.addProfile(QStringLiteral("笔记本")).value_or(0);
        open();
    }

    QComboBox* profiles() const { return control<QComboBox>(QStringLiteral("profileBox")); }
    int runRows() const
    {
        return control<QTableView>(QStringLiteral("runsTable"))->model()->rowCount();
    }

    // Clicks a button that opens the name dialog, types `name` and presses OK.
    QPointer<stats::ProfileNameDialog> enterName(const QString& button, const QString& name)
    {
        control<QAbstractButton>(button)->click();
        QPointer dialog = window->findChild<stats::ProfileNameDialog*>();
        if (!dialog || !dialog->isVisible())
            qFatal("the name dialog did not open");
        dialog->nameEdit()->setText(name);
        dialog->accept();
        return dialog;
    }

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
        TwoProfiles fixture;
        QComboBox* profiles = fixture.profiles();
        QCOMPARE(profiles->count(), 2);
        QCOMPARE(profiles->currentText(), QStringLiteral("默认"));
        QCOMPARE(fixture.runRows(), 1);
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isHidden());

        profiles->setCurrentIndex(1);
        emit profiles->activated(1);
        QCOMPARE(fixture.session.currentProfile(), fixture.second);
        QCOMPARE(fixture.runRows(), 0);
        QVERIFY(fixture.control<QLabel>(QStringLiteral("hintLabel"))->isVisible());

        record::RecordSession& again = fixture.folder.newSession();
        QCOMPARE(again.currentProfile(), fixture.second);
    }

    void aNewProfileNeedsAFreeName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty: taken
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
        const QPointer dialog = fixture.enterName(QStringLiteral("newProfileButton"), name);
        const QList<Profile> profiles = fixture.session.profiles();
        if (!refusal.isEmpty()) {
            QCOMPARE(fixture.folder.dialogs.texts(), QStringList { refusal });
            // The dialog stays, with the name as typed, for the learner to change.
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->nameEdit()->text(), name);
            QCOMPARE(profiles.size(), 2);
            QCOMPARE(fixture.session.currentProfile(), fixture.first);
            return;
        }
        QVERIFY(fixture.folder.dialogs.messages.isEmpty());
        QVERIFY(!dialog || !dialog->isVisible());
        QCOMPARE(profiles.size(), 3);
        QCOMPARE(profiles[2].name, QStringLiteral("台式机"));
        // The new profile is the current one, and shown.
        QCOMPARE(fixture.session.currentProfile(), profiles[2].id);
        QCOMPARE(fixture.profiles()->currentText(), QStringLiteral("台式机"));
        QCOMPARE(fixture.profiles()->count(), 3);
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
        fixture.control<QAbstractButton>(QStringLiteral("renameProfileButton"))->click();
        QPointer dialog = fixture.window->findChild<stats::ProfileNameDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("默认")); // the name to change
        dialog->nameEdit()->setText(name);
        dialog->accept();
        QCOMPARE(fixture.folder.dialogs.texts(),
            refusal.isEmpty() ? QStringList() : QStringList { refusal });
        QCOMPARE(!dialog || !dialog->isVisible(), refusal.isEmpty());
        QCOMPARE(fixture.session.profiles(),
            (QList<Profile> { { fixture.first, shown }, { fixture.second, "笔记本" } }));
        QCOMPARE(fixture.profiles()->currentText(), shown);
        QCOMPARE(fixture.session.currentProfile(), fixture.first);
        QCOMPARE(fixture.runRows(), 1);
    }

    void theRecordIsExportedToTheChosenFolder()
    {
        TwoProfiles fixture;
        fixture.session.recordKeyboardCheck({ { { 'J', 'K' }, { 'J' }, false } });
        fixture.session.waitForWrites();
        QTemporaryDir target;
        fixture.folder.dialogs.chooseFolderNext(target.path());
        fixture.control<QAbstractButton>(QStringLiteral("exportButton"))->click();

        const QString runs = target.filePath(QStringLiteral("runs.csv"));
        const QString strokes = target.filePath(QStringLiteral("strokes.csv"));
        const QString checks = target.filePath(QStringLiteral("keyboard_checks.csv"));
        QFile runsFile(runs), strokesFile(strokes);
        QVERIFY(runsFile.open(QIODevice::ReadOnly));
        QVERIFY(strokesFile.open(QIODevice::ReadOnly));
        const QList<QByteArray> runLines = runsFile.readAll().split('\n');
        QCOMPARE(runLines[0], record::csvLine(record::runsColumns()).trimmed().toUtf8() + '\r');
        QCOMPARE(runLines.size(), 3); // the header, the run, and the end of the last line
        QCOMPARE(strokesFile.readAll().count('\n'), 2);
        QFile checksFile(checks);
        QVERIFY(checksFile.open(QIODevice::ReadOnly));
        QCOMPARE(checksFile.readAll().count('\n'), 2); // the header and the one combination

        QCOMPARE(fixture.folder.dialogs.folderChoices.size(), 1);
        QCOMPARE(fixture.folder.dialogs.texts(),
            QStringList {
                QStringLiteral("练习记录已导出到:\n%1\n%2\n%3").arg(runs, strokes, checks) });
        // The next export starts where this one went.
        fixture.control<QAbstractButton>(QStringLiteral("exportButton"))->click();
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
        if (!cancel)
            fixture.folder.dialogs.chooseFolderNext(folder);
        fixture.control<QAbstractButton>(QStringLiteral("exportButton"))->click();
        QCOMPARE(fixture.folder.dialogs.folderChoices.size(), 1);
        QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList { QStringLiteral("a file") });
        if (cancel) {
            QVERIFY(fixture.folder.dialogs.messages.isEmpty());
            return;
        }
        QCOMPARE(fixture.folder.dialogs.messages.size(), 1);
        const platform::MessageRequest& message = fixture.folder.dialogs.messages[0];
        QVERIFY(message.text.startsWith(QStringLiteral("导出失败.")));
        QVERIFY(message.text.contains(folder));
        QCOMPARE(message.icon, platform::MessageIcon::Critical);
    }
};

QTEST_MAIN(TestStatsWindowActions)
#include "tst_statswindow_actions.moc"
