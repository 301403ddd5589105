// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of practice items on the key practice window: the hands, the practice files of each
// hand's folder and any file through the open dialog, random items, and their messages.
#include "keypractice/window/fileframe.h"
#include "ui/controls.h"
#include "ui/filelistbox.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace keypractice;

namespace {

// Full path of the both-hands practice folder inside the test program folder, used to hand the
// open dialog a file by its path rather than by its name in the list.
const QString BothHandsFolder = TestProgramFolder + QStringLiteral("/练习文件/双手并击");

// Reads the texts of the list box rows in display order, so a test can compare the whole list or
// check that one name is in it.
QStringList listed(ui::FileListBox* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// A program folder to change: a copy of the test program folder's practice folders.
bool copyPracticeFolders(const QString& to)
{
    // Copies the files of the three hand folders, and returns false at the first folder that
    // cannot be made or the first file that cannot be copied, so the caller's QVERIFY stops the
    // test instead of running it on a partial copy.
    for (const char* hand : { "双手并击", "左手练习", "右手练习" }) {
        const QString from
            = TestProgramFolder + QStringLiteral("/练习文件/") + QString::fromUtf8(hand);
        const QString folder = to + QStringLiteral("/练习文件/") + QString::fromUtf8(hand);
        if (!QDir().mkpath(folder))
            return false;
        // Only plain files are copied; any subfolders of a hand folder are left out.
        for (const QString& name : QDir(from).entryList(QDir::Files)) {
            if (!QFile::copy(from + u'/' + name, folder + u'/' + name))
                return false;
        }
    }
    return true;
}

} // namespace

// Each test starts from a fresh fixture made by init; the tests that need their own program folder
// replace it by calling show again.
class TestFrmKeyItems : public QObject {
    Q_OBJECT
private slots:
    void init() { show(std::make_unique<WindowFixture>()); }
    void cleanup() { m_fixture.reset(); }

    // The file frame must take exactly the content frame's rectangle, and come later among its
    // parent's children so that it is stacked above it; closing it with cmdShut hides it again.
    void theFileFrameLiesOverTheContentFrame()
    {
        QWidget* files = m_fixture->control("FraFile");
        QWidget* content = m_fixture->control("Frame4");
        QVERIFY(!files->isVisible());
        m_fixture->click("cmdOpen");
        QVERIFY(files->isVisible());
        QCOMPARE(files->geometry(), content->geometry());
        const QObjectList& order = files->parentWidget()->children();
        QVERIFY(order.indexOf(files) > order.indexOf(content));
        // The both-hands folder is the one listed at load, and it holds only these two files.
        QCOMPARE(listed(fileList()), (QStringList { "few.txt", "hello.txt" }));
        m_fixture->click("cmdShut");
        QVERIFY(!files->isVisible());
    }

    // A refused file leaves the frame open with one critical message; an accepted one closes the
    // frame, deals its items and adds no message.
    void aFileFromTheList()
    {
        m_fixture->click("cmdOpen");
        clickFile("few.txt");
        QCOMPARE(m_fixture->dialogs.texts(), QStringList { "可用字符(a-z)太少,请重载!" });
        QCOMPARE(m_fixture->dialogs.messages.first().icon, platform::MessageIcon::Critical);
        QVERIFY(m_fixture->control("FraFile")->isVisible());

        clickFile("hello.txt");
        QVERIFY(!m_fixture->control("FraFile")->isVisible());
        // The items are compared as a list, so their order after loading is fixed by this test as
        // well.
        QCOMPARE(m_fixture->window->practiceRun().practiceItems(),
            (QStringList { "el", "lo", "or", "ld", "ab" }));
        QCOMPARE(m_fixture->control<QLineEdit>("txtCharSum")->text(), QStringLiteral("5"));
        // Shape1 and Shape2 lie just around cmdOpen and cmdRnd, so loading a file colours the ring
        // of the open button and gives the random button's ring the Set colour.
        auto* openRing = m_fixture->control<ui::ShapeControl>("Shape1");
        QCOMPARE(openRing->fillColour(), QColor(255, 128, 0));
        QCOMPARE(
            m_fixture->control<ui::ShapeControl>("Shape2")->fillColour(), QColor(149, 211, 141));
        QVERIFY(m_fixture->control("ChkCircal")->isEnabled());
        // The only message is still the refusal of few.txt.
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
    }

    // A file that is gone since the list was made is reported with the system's description.
    void aListedFileThatCannotBeRead()
    {
        QTemporaryDir program;
        QVERIFY(copyPracticeFolders(program.path()));
        show(std::make_unique<WindowFixture>(program.path()));
        m_fixture->click("cmdOpen");
        // The file is deleted after the list was filled, so it is still listed but can no longer
        // be opened.
        QVERIFY(QFile::remove(program.path() + QStringLiteral("/练习文件/双手并击/hello.txt")));
        clickFile("hello.txt");
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        const platform::MessageRequest& shown = m_fixture->dialogs.messages.first();
        QVERIFY(shown.text.startsWith(QStringLiteral("出错了:")));
        QVERIFY(shown.text.endsWith(QStringLiteral("hello.txt")));
        // A read error carries no icon, unlike the critical refusals.
        QCOMPARE(shown.icon, platform::MessageIcon::None);
        // The failed read deals no items at all.
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 0);
        QVERIFY(m_fixture->control("FraFile")->isVisible());
    }

    // The open dialog's request is recorded by the fixture: its filter, and a start folder equal
    // to the list's current folder; a file loaded this way leaves the file frame open, unlike a
    // choice from the list.
    void anyFileThroughTheOpenDialog()
    {
        m_fixture->click("cmdOpen");
        m_fixture->dialogs.chooseNext(BothHandsFolder + QStringLiteral("/hello.txt"));
        m_fixture->click("cmdOK");
        QCOMPARE(m_fixture->dialogs.opens.size(), 1);
        QCOMPARE(m_fixture->dialogs.opens.first().filter, QStringLiteral("文本文件(*.TXT)|*.txt"));
        QCOMPARE(m_fixture->dialogs.opens.first().startFolder, fileList()->folder());
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 5);
        QVERIFY(m_fixture->control("FraFile")->isVisible());

        // Cancelled, or a file that cannot be read: nothing changes and nothing is said.
        m_fixture->dialogs.cancelNext();
        m_fixture->click("cmdOK");
        // gone.txt does not exist in the folder, so this is the unreadable case.
        m_fixture->dialogs.chooseNext(BothHandsFolder + QStringLiteral("/gone.txt"));
        m_fixture->click("cmdOK");
        QVERIFY(m_fixture->dialogs.messages.isEmpty());
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 5);

        // Refusals speak as they do for the list.
        m_fixture->dialogs.chooseNext(BothHandsFolder + QStringLiteral("/few.txt"));
        m_fixture->click("cmdOK");
        // texts() holds every message shown, so this also checks that the earlier cancel and the
        // missing file added none.
        QCOMPARE(m_fixture->dialogs.texts(), QStringList { "可用字符(a-z)太少,请重载!" });
    }

    // A program renamed .txt, chosen from the list or through the open dialog: its message names
    // it, and the items dealt before stay.
    void aFileThatIsNoTextChangesNothing_data()
    {
        QTest::addColumn<bool>("fromList");
        QTest::newRow("from the list") << true;
        QTest::newRow("through the open dialog") << false;
    }
    void aFileThatIsNoTextChangesNothing()
    {
        QFETCH(bool, fromList);
        QTemporaryDir program;
        QVERIFY(copyPracticeFolders(program.path()));
        const QString binary = program.path() + QStringLiteral("/练习文件/双手并击/program.txt");
        // The test depends on /usr/bin/true existing on the machine it runs on.
        QVERIFY(QFile::copy(QStringLiteral("/usr/bin/true"), binary)); // a small program
        show(std::make_unique<WindowFixture>(program.path()));
        m_fixture->click("cmdOpen");
        // hello.txt is loaded first so there are items to keep, and the frame is opened again
        // because loading from the list closes it.
        clickFile("hello.txt");
        m_fixture->click("cmdOpen");
        const QStringList dealt = m_fixture->window->practiceRun().practiceItems();
        if (fromList) {
            clickFile("program.txt");
        } else {
            m_fixture->dialogs.chooseNext(binary);
            m_fixture->click("cmdOK");
        }
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        const platform::MessageRequest& shown = m_fixture->dialogs.messages.first();
        QVERIFY2(shown.text.contains(QStringLiteral("不是文本文件")), qPrintable(shown.text));
        QVERIFY(shown.text.endsWith(QStringLiteral("program.txt")));
        QCOMPARE(shown.icon, platform::MessageIcon::Critical);
        QCOMPARE(m_fixture->window->practiceRun().practiceItems(), dealt);
        // The count field still shows the five items of hello.txt.
        QCOMPARE(m_fixture->control<QLineEdit>("txtCharSum")->text(), QStringLiteral("5"));
        QVERIFY(m_fixture->control("FraFile")->isVisible());
    }

    // The option is the index in OptKeyPos(n) and the file a name that must appear in that hand's
    // folder.
    void eachHandHasItsFolder_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("file");
        QTest::newRow("left") << 1 << "left.txt";
        QTest::newRow("right") << 2 << "right.txt";
        QTest::newRow("both") << 0 << "hello.txt";
    }
    void eachHandHasItsFolder()
    {
        QFETCH(int, option);
        QFETCH(QString, file);
        // Option 0 is already chosen at load, so another hand is chosen first for the click on
        // option 0 to be a change.
        if (option == 0)
            m_fixture->click("OptKeyPos(1)");
        m_fixture->click(indexedName(option));
        QVERIFY(listed(fileList()).contains(file));
        // The chosen option's caption turns red and the next one stays black; for option 2 the
        // next is (2 + 1) % 3 = 0.
        QCOMPARE(ui::textColour(m_fixture->control(indexedName(option))), QColor(255, 0, 0));
        QCOMPARE(
            ui::textColour(m_fixture->control(indexedName((option + 1) % 3))), QColor(0, 0, 0));
        // The key mode's numeric value matches the option index: 0 both hands, 1 left, 2 right.
        QCOMPARE(int(m_fixture->window->practiceRun().keyMode()), option);
        // Changing hand deals random items in the number shown in txtCharSum, 100 at load.
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 100); // random: nothing was loaded
        QCOMPARE(m_fixture->control<ui::ShapeControl>("Shape2")->fillColour(), QColor(255, 128, 0));
        QVERIFY(m_fixture->dialogs.messages.isEmpty());
    }

    // The count field takes at most six characters; a count read from typed text is kept as typed,
    // while 4 is replaced by 50 both in the items dealt and in the field.
    void randomItemsAsTyped()
    {
        auto* count = m_fixture->control<QLineEdit>("txtCharSum");
        QCOMPARE(count->maxLength(), 6);
        count->selectAll();
        // The selection is typed over, so the field holds exactly the typed text.
        QTest::keyClicks(count, QStringLiteral("12abc"));
        m_fixture->click("cmdRnd");
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 12);
        QCOMPARE(count->text(), QStringLiteral("12abc"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("4"));
        m_fixture->click("cmdRnd");
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 50);
        QCOMPARE(count->text(), QStringLiteral("50"));
    }

    // An empty program folder has no practice folders: the start-up notice and the missing-folder
    // error make two messages, which show leaves in place because it clears only a single one.
    void missingPracticeFolders()
    {
        QTemporaryDir program;
        show(std::make_unique<WindowFixture>(program.path()));
        QCOMPARE(m_fixture->dialogs.messages.size(), 2);
        QCOMPARE(m_fixture->dialogs.messages[1].text,
            QStringLiteral("当前文件夹下的练习文件不存在或被改名!"));
        QCOMPARE(m_fixture->dialogs.messages[1].icon, platform::MessageIcon::Critical);
        QVERIFY(m_fixture->window->isVisible());

        m_fixture->dialogs.clear();
        // Choosing a hand whose folder is missing reports an error that names the folder, with no
        // icon.
        m_fixture->click("OptKeyPos(1)");
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        const platform::MessageRequest& shown = m_fixture->dialogs.messages.first();
        QVERIFY(shown.text.startsWith(QStringLiteral("出错啦:")));
        QVERIFY(shown.text.contains(QStringLiteral("左手练习")));
        QCOMPARE(shown.icon, platform::MessageIcon::None);
        // The hands and the items have changed all the same.
        QCOMPARE(m_fixture->window->practiceRun().keyMode(), chords::KeyMode::LeftHand);
        QCOMPARE(m_fixture->window->practiceRun().itemCount(), 100);
    }

private:
    // Replacing the fixture destroys the previous window before the new one is shown; waiting for
    // exposure makes the window's start-up messages present before they are counted.
    void show(std::unique_ptr<WindowFixture> fixture)
    {
        m_fixture = std::move(fixture);
        m_fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
        // The start-up notice is another test's concern.
        if (m_fixture->dialogs.messages.size() == 1)
            m_fixture->dialogs.clear();
    }
    // The list box of practice files inside the file frame.
    ui::FileListBox* fileList() const { return m_fixture->control<ui::FileListBox>("mFile"); }
    // Clicks the centre of the named row on the list's viewport, so the choice goes through the
    // same mouse handling as a user's click.
    void clickFile(const QString& name) const
    {
        ui::FileListBox* list = fileList();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    // Builds names such as OptKeyPos(2) for the hand options.
    static QString indexedName(int option) { return QStringLiteral("OptKeyPos(%1)").arg(option); }

    // Owned here, reset in cleanup after each test.
    std::unique_ptr<WindowFixture> m_fixture;
};

QTEST_MAIN(TestFrmKeyItems)
#include "tst_frmkey_items.moc"
