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

const QString kBothHandsFolder = kTestProgramFolder + QStringLiteral("/练习文件/双手并击");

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
    for (const char* hand : { "双手并击", "左手练习", "右手练习" }) {
        const QString from
            = kTestProgramFolder + QStringLiteral("/练习文件/") + QString::fromUtf8(hand);
        const QString folder = to + QStringLiteral("/练习文件/") + QString::fromUtf8(hand);
        if (!QDir().mkpath(folder))
            return false;
        for (const QString& name : QDir(from).entryList(QDir::Files)) {
            if (!QFile::copy(from + u'/' + name, folder + u'/' + name))
                return false;
        }
    }
    return true;
}

} // namespace

class TestFrmKeyItems : public QObject {
    Q_OBJECT
private slots:
    void init() { show(std::make_unique<WindowFixture>()); }
    void cleanup() { f.reset(); }

    void theFileFrameLiesOverTheContentFrame()
    {
        QWidget* files = f->control("FraFile");
        QWidget* content = f->control("Frame4");
        QVERIFY(!files->isVisible());
        f->click("cmdOpen");
        QVERIFY(files->isVisible());
        QCOMPARE(files->geometry(), content->geometry());
        const QObjectList& order = files->parentWidget()->children();
        QVERIFY(order.indexOf(files) > order.indexOf(content));
        QCOMPARE(listed(fileList()), (QStringList { "few.txt", "hello.txt" }));
        f->click("cmdShut");
        QVERIFY(!files->isVisible());
    }

    void aFileFromTheList()
    {
        f->click("cmdOpen");
        clickFile("few.txt");
        QCOMPARE(f->dialogs.texts(), QStringList { "可用字符(a-z)太少,请重载!" });
        QCOMPARE(f->dialogs.messages.first().icon, platform::MessageIcon::Critical);
        QVERIFY(f->control("FraFile")->isVisible());

        clickFile("hello.txt");
        QVERIFY(!f->control("FraFile")->isVisible());
        QCOMPARE(f->window->practiceRun().practiceItems(),
            (QStringList { "el", "lo", "or", "ld", "ab" }));
        QCOMPARE(f->control<QLineEdit>("txtCharSum")->text(), QStringLiteral("5"));
        auto* openRing = f->control<ui::ShapeControl>("Shape1");
        QCOMPARE(openRing->fillColour(), QColor(255, 128, 0));
        QCOMPARE(f->control<ui::ShapeControl>("Shape2")->fillColour(), QColor(149, 211, 141));
        QVERIFY(f->control("ChkCircal")->isEnabled());
        QCOMPARE(f->dialogs.messages.size(), 1);
    }

    // A file that is gone since the list was made is reported with the system's description.
    void aListedFileThatCannotBeRead()
    {
        QTemporaryDir program;
        QVERIFY(copyPracticeFolders(program.path()));
        show(std::make_unique<WindowFixture>(program.path()));
        f->click("cmdOpen");
        QVERIFY(QFile::remove(program.path() + QStringLiteral("/练习文件/双手并击/hello.txt")));
        clickFile("hello.txt");
        QCOMPARE(f->dialogs.messages.size(), 1);
        const platform::MessageRequest& shown = f->dialogs.messages.first();
        QVERIFY(shown.text.startsWith(QStringLiteral("出错了:")));
        QVERIFY(shown.text.endsWith(QStringLiteral("hello.txt")));
        QCOMPARE(shown.icon, platform::MessageIcon::None);
        QCOMPARE(f->window->practiceRun().itemCount(), 0);
        QVERIFY(f->control("FraFile")->isVisible());
    }

    void anyFileThroughTheOpenDialog()
    {
        f->click("cmdOpen");
        f->dialogs.chooseNext(kBothHandsFolder + QStringLiteral("/hello.txt"));
        f->click("cmdOK");
        QCOMPARE(f->dialogs.opens.size(), 1);
        QCOMPARE(f->dialogs.opens.first().filter, QStringLiteral("文本文件(*.TXT)|*.txt"));
        QCOMPARE(f->dialogs.opens.first().startFolder, fileList()->folder());
        QCOMPARE(f->window->practiceRun().itemCount(), 5);
        QVERIFY(f->control("FraFile")->isVisible());

        // Cancelled, or a file that cannot be read: nothing changes and nothing is said.
        f->dialogs.cancelNext();
        f->click("cmdOK");
        f->dialogs.chooseNext(kBothHandsFolder + QStringLiteral("/gone.txt"));
        f->click("cmdOK");
        QVERIFY(f->dialogs.messages.isEmpty());
        QCOMPARE(f->window->practiceRun().itemCount(), 5);

        // Refusals speak as they do for the list.
        f->dialogs.chooseNext(kBothHandsFolder + QStringLiteral("/few.txt"));
        f->click("cmdOK");
        QCOMPARE(f->dialogs.texts(), QStringList { "可用字符(a-z)太少,请重载!" });
    }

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
        if (option == 0)
            f->click("OptKeyPos(1)");
        f->click(indexedName(option));
        QVERIFY(listed(fileList()).contains(file));
        QCOMPARE(ui::textColour(f->control(indexedName(option))), QColor(255, 0, 0));
        QCOMPARE(ui::textColour(f->control(indexedName((option + 1) % 3))), QColor(0, 0, 0));
        QCOMPARE(int(f->window->practiceRun().keyMode()), option);
        QCOMPARE(f->window->practiceRun().itemCount(), 100); // random: nothing was loaded
        QCOMPARE(f->control<ui::ShapeControl>("Shape2")->fillColour(), QColor(255, 128, 0));
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    void randomItemsAsTyped()
    {
        auto* count = f->control<QLineEdit>("txtCharSum");
        QCOMPARE(count->maxLength(), 6);
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("12abc"));
        f->click("cmdRnd");
        QCOMPARE(f->window->practiceRun().itemCount(), 12);
        QCOMPARE(count->text(), QStringLiteral("12abc"));
        count->selectAll();
        QTest::keyClicks(count, QStringLiteral("4"));
        f->click("cmdRnd");
        QCOMPARE(f->window->practiceRun().itemCount(), 50);
        QCOMPARE(count->text(), QStringLiteral("50"));
    }

    void missingPracticeFolders()
    {
        QTemporaryDir program;
        show(std::make_unique<WindowFixture>(program.path()));
        QCOMPARE(f->dialogs.messages.size(), 2);
        QCOMPARE(
            f->dialogs.messages[1].text, QStringLiteral("当前文件夹下的练习文件不存在或被改名!"));
        QCOMPARE(f->dialogs.messages[1].icon, platform::MessageIcon::Critical);
        QVERIFY(f->window->isVisible());

        f->dialogs.clear();
        f->click("OptKeyPos(1)");
        QCOMPARE(f->dialogs.messages.size(), 1);
        const platform::MessageRequest& shown = f->dialogs.messages.first();
        QVERIFY(shown.text.startsWith(QStringLiteral("出错啦:")));
        QVERIFY(shown.text.contains(QStringLiteral("左手练习")));
        QCOMPARE(shown.icon, platform::MessageIcon::None);
        // The hands and the items have changed all the same.
        QCOMPARE(f->window->practiceRun().keyMode(), KeyMode::LeftHand);
        QCOMPARE(f->window->practiceRun().itemCount(), 100);
    }

private:
    void show(std::unique_ptr<WindowFixture> fixture)
    {
        f = std::move(fixture);
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        // The start-up notice is another test's concern.
        if (f->dialogs.messages.size() == 1)
            f->dialogs.clear();
    }
    ui::FileListBox* fileList() const { return f->control<ui::FileListBox>("mFile"); }
    void clickFile(const QString& name) const
    {
        ui::FileListBox* list = fileList();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    static QString indexedName(int option) { return QStringLiteral("OptKeyPos(%1)").arg(option); }

    std::unique_ptr<WindowFixture> f;
};

QTEST_MAIN(TestFrmKeyItems)
#include "tst_frmkey_items.moc"
