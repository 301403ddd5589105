// SPDX-License-Identifier: GPL-3.0-or-later
// The article window: what it shows when it opens, its layout, the code kinds with their tables
// and folders, loading articles from the list and the open dialog, the font size, the mouse-over
// colours, "关闭", and a run typed through its key events.
#include "article/logic/windowlayout.h"
#include "codetables/codetable.h"
#include "platform/testing/unreadablefiles.h"
#include "platform/virtualkeys.h"
#include "ui/controls.h"
#include "ui/filelistbox.h"
#include "ui/testing/keyevents.h"
#include "ui/twips.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace article;

// Lets the UnreadableFile enum be a QTest column.
Q_DECLARE_METATYPE(platform::testing::UnreadableFile)

namespace {

// Expected geometries are written in twips, and this turns one into the pixel rect the widgets
// hold.
QRect twips(const QRect& rect)
{
    return ui::twipsRect(rect.x(), rect.y(), rect.width(), rect.height());
}

// The list's entries, top to bottom.
QStringList listed(ui::FileListBox* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// A button-less move to the widget's centre, sent straight to the widget. sendEvent is
// synchronous, so the hover colours can be read right after.
void moveMouseOver(QWidget* widget)
{
    const QPointF inside(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, inside, widget->mapToGlobal(inside), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

// Each test gets a new fixture and window in init(); cleanup() destroys them, so no state passes
// between tests.
class TestFrmWord : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->window->show();
        // Waiting until the window is exposed makes geometry and focus settle before a test reads
        // them.
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    }
    void cleanup() { m_fixture.reset(); }

    void theRecordLinkAsksForTheStatisticsWindow()
    {
        // Clicking the statistics label must emit recordRequested once and leave the article
        // window visible.
        QSignalSpy requests(m_fixture->window.get(), &frmWord::recordRequested);
        QTest::mouseClick(m_fixture->control("statsLabel"), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        QVERIFY(m_fixture->window->isVisible());
    }

    // "双打输入法" asks for the input method's set-up; it lies in free space of the panel.
    void theInputMethodLinkAsksForTheSetUp()
    {
        QSignalSpy requests(m_fixture->window.get(), &frmWord::inputMethodRequested);
        QWidget* link = m_fixture->control("imeLabel");
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        // Every visible sibling in the panel is checked for overlap; a failure names the sibling.
        for (QObject* child : link->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(child);
            if (other && other != link && other->isVisible())
                QVERIFY2(!link->geometry().intersects(other->geometry()),
                    qPrintable(other->objectName()));
        }
    }

    void atOpening()
    {
        // The opening state: a frameless tool window, maximized; the first code kind chosen; the
        // fixture's shuangpin articles listed; input shown and reminders off; a zero speed; empty
        // boxes; and no message.
        const Qt::WindowFlags flags = m_fixture->window->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::Tool); // not in the taskbar
        QVERIFY(m_fixture->window->windowState() & Qt::WindowMaximized);
        QVERIFY(m_fixture->control<QAbstractButton>("OptSelCode(0)")->isChecked());
        QVERIFY(!m_fixture->control<QAbstractButton>("OptSelCode(1)")->isChecked());
        QCOMPARE(listed(m_fixture->control<ui::FileListBox>("mFile")),
            (QStringList { "中文.txt", "空行在前.txt" }));
        QVERIFY(m_fixture->control<QCheckBox>("ChkInp")->isChecked());
        QVERIFY(!m_fixture->control<QCheckBox>("ChkRemind")->isChecked());
        QCOMPARE(m_fixture->control<QLabel>("lblSpeed")->text(), QStringLiteral("000"));
        QCOMPARE(m_fixture->control<QLabel>("lblStart")->text(), QStringLiteral("开始"));
        QCOMPARE(m_fixture->box("rtbOri")->text(), QString());
        QCOMPARE(m_fixture->box("rtbInp")->text(), QString());
        QCOMPARE(m_fixture->box("rtbOri")->fontSize(), 15.75);
        QCOMPARE(m_fixture->table.kind, codetables::CodeKind::Shuangpin);
        QCOMPARE(m_fixture->dialogs.texts(), QStringList());
    }

    // Geometries in twips, each relative to the control's own container, not the window.
    void controlsInTheirContainers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("ChkRemind") << "ChkRemind" << QRect(240, 240, 855, 255);
        QTest::newRow("lblRemind") << "lblRemind" << QRect(1200, 240, 2370, 375);
        QTest::newRow("lblInp") << "lblInp" << QRect(5040, 240, 1770, 375);
        QTest::newRow("lblSpeed") << "lblSpeed" << QRect(8160, 240, 2175, 375);
        QTest::newRow("OptSelCode(2)") << "OptSelCode(2)" << QRect(360, 1560, 1575, 495);
        QTest::newRow("Shape1") << "Shape1" << QRect(240, 480, 1935, 1815);
        QTest::newRow("lblStart") << "lblStart" << QRect(360, 2880, 1695, 420);
        QTest::newRow("Shape3") << "Shape3" << QRect(360, 3480, 1695, 555);
        QTest::newRow("HScroll1") << "HScroll1" << QRect(840, 4440, 1215, 255);
        QTest::newRow("lblOpen") << "lblOpen" << QRect(360, 5280, 1695, 420);
        QTest::newRow("mFile") << "mFile" << QRect(0, 240, 2175, 4020);
    }
    void controlsInTheirContainers()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QVERIFY(m_fixture->control(name));
        QCOMPARE(m_fixture->control(name)->geometry(), twips(geometry));
    }

    // LayoutWindow at a window of 12,000 x 9,000 twips, and at one too small for its frames.
    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // At 12,000 × 9,000 the four left frames stack as 3,825 + 735 + 3,825 + 615 = 9,000.
        // FraOpe fills the rest of the width: 9,585 + 2,415 = 12,000.
        const QSize normal(12000, 9000);
        QTest::newRow("FraOri") << normal << "FraOri" << QRect(0, 0, 9585, 3825);
        QTest::newRow("FraShow") << normal << "FraShow" << QRect(0, 3825, 9585, 735);
        QTest::newRow("fraInp") << normal << "fraInp" << QRect(0, 4560, 9585, 3825);
        QTest::newRow("FraRight") << normal << "FraRight" << QRect(0, 8385, 9585, 615);
        QTest::newRow("lblRight") << normal << "lblRight" << QRect(60, 150, 9465, 435);
        QTest::newRow("FraOpe") << normal << "FraOpe" << QRect(9585, 0, 2415, 9000);
        QTest::newRow("FraSelFile") << normal << "FraSelFile" << QRect(120, 4565, 2175, 4335);
        // The text boxes are 9,585 − 2 × 60 = 9,465 wide inside their frames.
        QTest::newRow("rtbOri") << normal << "rtbOri" << QRect(60, 180, 9465, 3545);
        QTest::newRow("rtbInp") << normal << "rtbInp" << QRect(60, 180, 9465, 3545);
        // At 1,500 × 1,200 the panel keeps its 2,415-twip width at x 0 and the window's height.
        // The left frames collapse to zero size rather than going negative.
        const QSize small(1500, 1200);
        QTest::newRow("small FraOri") << small << "FraOri" << QRect(0, 0, 0, 0);
        QTest::newRow("small rtbInp") << small << "rtbInp" << QRect(60, 180, 0, 0);
        QTest::newRow("small FraOpe") << small << "FraOpe" << QRect(0, 0, 2415, 1200);
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        // The window opens maximized; it must leave that state for resize() to take.
        m_fixture->window->setWindowState(Qt::WindowNoState);
        m_fixture->window->resize(
            ui::twipsToPixels(size.width()), ui::twipsToPixels(size.height()));
        // QTRY_COMPARE waits until the window has its new size before the layout is read.
        QTRY_COMPARE(m_fixture->window->size(),
            QSize(ui::twipsToPixels(size.width()), ui::twipsToPixels(size.height())));
        QCOMPARE(m_fixture->control(name)->geometry(), twips(geometry));
    }

    void choosingFiveStrokeKeepsTheArticle()
    {
        // An article is loaded first, so the test can show it survives the change of kind.
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setCurrentRow(0);
        emit list->fileClicked();
        const QString article = m_fixture->box("rtbOri")->text();
        QVERIFY(!article.isEmpty());
        m_fixture->control<QAbstractButton>("OptSelCode(1)")->click();
        QCOMPARE(m_fixture->table.kind, codetables::CodeKind::FiveStroke);
        QCOMPARE(m_fixture->window->articleRun().codeKind(), CodeKind::FiveStroke);
        // The fixture's table is small: the load's own warning, shown by the window.
        QCOMPARE(m_fixture->dialogs.texts(), QStringList { "词库太小,你是不是人为改动了字库?" });
        // The list changes to the five-stroke articles, while the source box and the run keep the
        // article already loaded.
        QCOMPARE(listed(list), QStringList { "文学.txt" });
        QCOMPARE(m_fixture->box("rtbOri")->text(), article);
        QCOMPARE(m_fixture->window->articleRun().sourceText(), article);
        // After the switch the focus goes back to the input box.
        QCOMPARE(m_fixture->window->focusWidget(), m_fixture->box("rtbInp"));
    }

    // No "Englishfile" below the fixture's program folder.
    void aMissingArticleFolder()
    {
        // The third kind's folder is missing. There must be one error message naming it, with no
        // icon, and the list keeps its two entries.
        m_fixture->control<QAbstractButton>("OptSelCode(2)")->click();
        QCOMPARE(m_fixture->table.kind, codetables::CodeKind::English);
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        QVERIFY(m_fixture->dialogs.texts()[0].startsWith(QStringLiteral("出错啦:")));
        QVERIFY(m_fixture->dialogs.texts()[0].contains(QStringLiteral("Englishfile")));
        QCOMPARE(m_fixture->dialogs.messages[0].icon, platform::MessageIcon::None);
        QCOMPARE(m_fixture->control<ui::FileListBox>("mFile")->count(), 2);
    }

    void loadingFromTheList()
    {
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        // With no row selected a click loads nothing and says nothing.
        emit list->fileClicked(); // nothing selected
        QCOMPARE(m_fixture->box("rtbOri")->text(), QString());
        list->setCurrentRow(1);
        emit list->fileClicked();
        QCOMPARE(m_fixture->box("rtbOri")->text(), QStringLiteral("妈马"));
        list->setCurrentRow(0);
        emit list->fileClicked();
        QCOMPARE(
            m_fixture->box("rtbOri")->text(), QStringLiteral("中文是一种文字。\r\n\r\n学习中文。"));
        QCOMPARE(m_fixture->box("rtbInp")->text(), QString());
        QCOMPARE(m_fixture->dialogs.texts(), QStringList());
    }

    void aListedFileThatCannotBeRead()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Spellfile")));
        QFile file(folder.path() + QStringLiteral("/Spellfile/gone.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The window is built over the temporary folder while gone.txt exists, so the list shows
        // it. The file is removed before the click, so the read fails.
        m_fixture->window
            = std::make_unique<frmWord>(ui::Environment { &m_fixture->dialogs, &m_fixture->ticks,
                                            &m_fixture->random, folder.path() },
                nullptr, m_fixture->table);
        QVERIFY(file.remove());
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setCurrentRow(0);
        emit list->fileClicked();
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        // The message names the file it could not read.
        QVERIFY(m_fixture->dialogs.texts()[0].startsWith(QStringLiteral("出错了:")));
        QVERIFY(m_fixture->dialogs.texts()[0].contains(QStringLiteral("gone.txt")));
    }

    void openingThroughTheDialog()
    {
        QTemporaryDir folder;
        const QString longFile = folder.filePath(QStringLiteral("long.txt"));
        QFile file(longFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 2,999 + 2 + 1 = 3,002 characters.
        file.write(QByteArray(2999, 'a') + "\r\nb"); // 3,002 characters with the line end
        file.close();

        // The next dialog is cancelled: the dialog is asked for once, with the .txt filter, and
        // nothing is loaded.
        m_fixture->dialogs.cancelNext();
        m_fixture->control<QLabel>("lblOpen")->setFocus();
        QTest::mouseClick(m_fixture->control("lblOpen"), Qt::LeftButton);
        QCOMPARE(m_fixture->dialogs.opens.size(), 1);
        QCOMPARE(m_fixture->dialogs.opens[0].filter, QStringLiteral("文本文件(*.TXT)|*.txt"));
        QCOMPARE(m_fixture->box("rtbOri")->text(), QString());
        QCOMPARE(m_fixture->dialogs.texts(), QStringList());

        m_fixture->dialogs.chooseNext(longFile);
        QTest::mouseClick(m_fixture->control("lblOpen"), Qt::LeftButton);
        // An article over 3,000 characters is still loaded whole, with a warning.
        QCOMPARE(m_fixture->box("rtbOri")->text().size(), 3002);
        QCOMPARE(
            m_fixture->dialogs.texts(), QStringList { "文章已超过3000字了,建议使用短一些的文件." });

        // A file that cannot be read changes nothing and says nothing.
        m_fixture->dialogs.clear();
        m_fixture->dialogs.chooseNext(folder.filePath(QStringLiteral("missing.txt")));
        QTest::mouseClick(m_fixture->control("lblOpen"), Qt::LeftButton);
        QCOMPARE(m_fixture->box("rtbOri")->text().size(), 3002);
        QCOMPARE(m_fixture->dialogs.texts(), QStringList());
    }

    // Refused at once, with the file named, from the list and from the dialog alike; the article
    // on show stays. A file that is no text (a program renamed .txt, `program` true) is refused
    // once read.
    void refusesAnArticleTooLargeOrNoRegularFile_data()
    {
        using platform::testing::UnreadableFile;
        QTest::addColumn<UnreadableFile>("kind");
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("program");
        const QString notRegular = QStringLiteral("不是普通文件,不能读取");
        const QString tooLarge = QStringLiteral("文件太大了(超过4MB),不能读取");
        // The list shows regular files only; the dialog takes any path.
        QTest::newRow("pipe, dialog") << UnreadableFile::Pipe << false << notRegular << false;
        QTest::newRow("/dev/zero, dialog")
            << UnreadableFile::LinkToZeroDevice << false << notRegular << false;
        QTest::newRow("too large, list") << UnreadableFile::OverBound << true << tooLarge << false;
        QTest::newRow("too large, dialog")
            << UnreadableFile::OverBound << false << tooLarge << false;
        const QString noText = QStringLiteral("不是文本文件(含有文本中没有的字节),不能读取");
        // When `program` is true the `kind` column is not used: b.txt is a copied program instead.
        QTest::newRow("program, list") << UnreadableFile::Pipe << true << noText << true;
        QTest::newRow("program, dialog") << UnreadableFile::Pipe << false << noText << true;
    }
    void refusesAnArticleTooLargeOrNoRegularFile()
    {
        QFETCH(platform::testing::UnreadableFile, kind);
        QFETCH(bool, fromList);
        QFETCH(QString, description);
        QFETCH(bool, program);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Spellfile")));
        QVERIFY(QFile::copy(QStringLiteral(CHORDLET_TEST_DATA "/program/Spellfile/中文.txt"),
            folder.filePath(QStringLiteral("Spellfile/a.txt"))));
        const QString path = folder.filePath(QStringLiteral("Spellfile/b.txt"));
        if (program)
            QVERIFY(QFile::copy(QStringLiteral("/usr/bin/true"), path)); // a small program
        else
            QVERIFY(platform::testing::makeUnreadableFile(kind, path, ArticleBound));
        // The window is built after both files exist, so the list holds a.txt in row 0 and b.txt
        // in row 1.
        m_fixture->window
            = std::make_unique<frmWord>(ui::Environment { &m_fixture->dialogs, &m_fixture->ticks,
                                            &m_fixture->random, folder.path() },
                nullptr, m_fixture->table);
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setCurrentRow(0);
        // a.txt is loaded first, so the test can check the refused file leaves it on show.
        emit list->fileClicked();
        const QString shown = m_fixture->box("rtbOri")->text();
        QVERIFY(!shown.isEmpty());

        if (fromList) {
            list->setCurrentRow(1);
            emit list->fileClicked();
        } else {
            m_fixture->dialogs.chooseNext(path);
            QTest::mouseClick(m_fixture->control("lblOpen"), Qt::LeftButton);
        }
        QCOMPARE(m_fixture->dialogs.messages.size(), 1);
        // The expected message is the description, ": ", then the path in native separators.
        QCOMPARE(m_fixture->dialogs.messages[0].text,
            description + QStringLiteral(": ") + QDir::toNativeSeparators(path));
        QCOMPARE(m_fixture->dialogs.messages[0].icon, platform::MessageIcon::Critical);
        QCOMPARE(m_fixture->box("rtbOri")->text(), shown);
        QCOMPARE(m_fixture->window->articleRun().sourceText(), shown);
    }

    void noOpeningDuringARun()
    {
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        // A run is started on a loaded article. During it the list and the first two kind buttons
        // are disabled, while the third stays enabled.
        list->setCurrentRow(1);
        emit list->fileClicked();
        QTest::mouseClick(m_fixture->control("lblStart"), Qt::LeftButton);
        QCOMPARE(m_fixture->control<QLabel>("lblStart")->text(), QStringLiteral("停止"));
        QVERIFY(!list->isEnabled());
        QVERIFY(!m_fixture->control("OptSelCode(0)")->isEnabled());
        QVERIFY(!m_fixture->control("OptSelCode(1)")->isEnabled());
        QVERIFY(m_fixture->control("OptSelCode(2)")->isEnabled());
        // Open does not reach the dialog during a run: only a critical message comes up.
        QTest::mouseClick(m_fixture->control("lblOpen"), Qt::LeftButton);
        QCOMPARE(m_fixture->dialogs.opens.size(), 0);
        QCOMPARE(m_fixture->dialogs.texts(), QStringList { "请停止练习后再打开别的文章." });
        QCOMPARE(m_fixture->dialogs.messages[0].icon, platform::MessageIcon::Critical);
    }

    void theFontSizeScrollBar()
    {
        auto* scroll = m_fixture->control<QScrollBar>("HScroll1");
        // The range is 4 to 10 and the window opens at 4. At 10 both boxes take 40 points, and the
        // focus returns to the input box.
        QCOMPARE(scroll->minimum(), 4);
        QCOMPARE(scroll->maximum(), 10);
        QCOMPARE(scroll->value(), 4);
        scroll->setValue(10);
        QCOMPARE(m_fixture->box("rtbOri")->fontSize(), 40.0);
        QCOMPARE(m_fixture->box("rtbInp")->fontSize(), 40.0);
        QCOMPARE(m_fixture->window->focusWidget(), m_fixture->box("rtbInp"));
    }

    // By the keyboard alone: between runs Tab goes from control to control and Enter on the list
    // loads the article chosen with the arrows; F5 starts and stops a run, during which every key
    // but the commands' is the run's and Tab no longer moves; F2 closes the window.
    void theKeyboardAloneReachesEveryCommand()
    {
        // The window must be active for the key events to go where a user's would.
        frmWord& window = *m_fixture->window;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Each key is a press and a release sent to the window, with a native key code alongside
        // the Qt key.
        auto key = [&window](int qtKey, quint32 keycode) {
            ui::testing::sendKeyPress(&window, qtKey, keycode);
            ui::testing::sendKeyRelease(&window, qtKey, keycode);
        };
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setFocus(Qt::TabFocusReason);
        // Down then Return on the list loads the chosen article into the source box and the run
        // alike.
        key(Qt::Key_Down, 116);
        key(Qt::Key_Return, 36);
        QCOMPARE(m_fixture->box("rtbOri")->text(), m_fixture->window->articleRun().sourceText());
        QVERIFY(!m_fixture->window->articleRun().sourceText().isEmpty());

        m_fixture->control("lblStart")->setFocus(Qt::TabFocusReason);
        // Between runs, Tab moves on from lblStart to lblExit.
        key(Qt::Key_Tab, 23);
        QCOMPARE(window.focusWidget()->objectName(), QStringLiteral("lblExit"));

        // F5 starts a run. Tab during it must leave the focus where it was, and a second F5 stops
        // the run.
        key(Qt::Key_F5, 71);
        QVERIFY(window.articleRun().runActive());
        QWidget* during = window.focusWidget();
        key(Qt::Key_Tab, 23);
        QCOMPARE(window.focusWidget(), during);
        key(Qt::Key_F5, 71);
        QVERIFY(!window.articleRun().runActive());

        QSignalSpy back(&window, &frmWord::keyPracticeRequested);
        // F2 asks once for the key practice window.
        key(Qt::Key_F2, 68);
        QCOMPARE(back.size(), 1);
    }

    void theSourceBoxPassesTheFocusOn()
    {
        // The source box does not keep the focus; it hands it to the input box.
        m_fixture->box("rtbOri")->setFocus();
        QCOMPARE(m_fixture->window->focusWidget(), m_fixture->box("rtbInp"));
    }

    void mouseOverTheCommands()
    {
        // Hover colours: lblStart is cyan with no article; lblExit and lblOpen turn red under the
        // mouse. Over the panel itself lblExit is back to cyan and lblOpen green.
        const QColor cyan(0, 255, 255), red(255, 0, 0), green(0, 255, 0);
        auto colour = [this](const char* name) { return ui::textColour(m_fixture->control(name)); };
        moveMouseOver(m_fixture->control("lblStart")); // no article yet
        QCOMPARE(colour("lblStart"), cyan);
        moveMouseOver(m_fixture->control("lblExit"));
        QCOMPARE(colour("lblExit"), red);
        moveMouseOver(m_fixture->control("lblOpen"));
        QCOMPARE(colour("lblOpen"), red);
        moveMouseOver(m_fixture->control("FraOpe"));
        QCOMPARE(colour("lblExit"), cyan);
        QCOMPARE(colour("lblOpen"), green);

        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setCurrentRow(1);
        emit list->fileClicked();
        // With an article loaded, hovering over lblStart turns it red. During a run, hovering over
        // lblOpen leaves it green.
        moveMouseOver(m_fixture->control("lblStart"));
        QCOMPARE(colour("lblStart"), red);
        QTest::mouseClick(m_fixture->control("lblStart"), Qt::LeftButton);
        moveMouseOver(m_fixture->control("lblOpen")); // during a run
        QCOMPARE(colour("lblOpen"), green);
    }

    void closingReturnsToKeyPractice()
    {
        // While it shows, the window keeps the program running, as its only window.
        QVERIFY(m_fixture->window->testAttribute(Qt::WA_QuitOnClose));
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setCurrentRow(1);
        emit list->fileClicked();
        // Exit during a run asks for key practice once and hides the window. It also clears
        // WA_QuitOnClose, so the hidden window no longer keeps the program alive, and shows no
        // message.
        QTest::mouseClick(m_fixture->control("lblStart"), Qt::LeftButton);
        QSignalSpy requested(m_fixture->window.get(), &frmWord::keyPracticeRequested);
        QTest::mouseClick(m_fixture->control("lblExit"), Qt::LeftButton);
        QCOMPARE(requested.size(), 1);
        QVERIFY(!m_fixture->window->isVisible());
        QVERIFY(!m_fixture->window->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(m_fixture->dialogs.texts(), QStringList());
    }

    // Chords through the window's key events type the article to its end; Backspace and Esc
    // reach the run while the input box has the focus.
    // "双拼方案" as the settings file keeps it: the chosen scheme's table gives the hints and
    // takes the strokes; the choice waits while a run goes on, and a new one is kept.
    void theLearnersShuangpinScheme()
    {
        QTemporaryDir root;
        QDir folder(root.path());
        QVERIFY(
            folder.mkpath(QStringLiteral("code")) && folder.mkpath(QStringLiteral("Spellfile")));
        // Both shuangpin tables are copied, so the window can load either scheme from this folder.
        for (const char* name : { "SpellCode.txt", "SpellCode-flypy.txt" })
            QVERIFY(QFile::copy(QStringLiteral(CHORDLET_ASSETS "/code/") + QLatin1String(name),
                folder.filePath(QStringLiteral("code/") + QLatin1String(name))));
        QFile article(folder.filePath(QStringLiteral("Spellfile/双拼.txt")));
        QVERIFY(article.open(QIODevice::WriteOnly));
        article.write(QStringLiteral("双拼").toUtf8());
        article.close();
        const QString settings = folder.filePath(QStringLiteral("chordlet.ini"));
        // The settings file names Xiaohe. The window must take its scheme from there, not from the
        // table it is handed.
        QVERIFY(
            codetables::writeShuangpinScheme(settings, codetables::ShuangpinScheme::Xiaohe).ok());

        // The shared fixture is dropped; this test builds its own, with a settings path.
        m_fixture.reset();
        WindowFixture f;
        // As the key practice window leaves it: Ziranma's table.
        (void)loadCodeTable(CodeKind::Shuangpin, f.table, root.path());
        f.window = std::make_unique<frmWord>(
            ui::Environment { &f.dialogs, &f.ticks, &f.random, root.path(), settings }, nullptr,
            f.table);
        auto* box = f.control<QComboBox>("schemeBox");
        QCOMPARE(box->currentText(), QStringLiteral("小鹤双拼"));
        // In free space of the panel.
        for (QWidget* added : { static_cast<QWidget*>(box), f.control("schemeCaption") }) {
            for (QObject* child : box->parentWidget()->children()) {
                auto* other = qobject_cast<QWidget*>(child);
                if (other && other != box && other != added && !other->isHidden())
                    QVERIFY2(!added->geometry().intersects(other->geometry()),
                        qPrintable(other->objectName()));
            }
        }
        QCOMPARE(f.table.scheme, codetables::ShuangpinScheme::Xiaohe);

        auto* list = f.control<ui::FileListBox>("mFile");
        list->setCurrentRow(0);
        emit list->fileClicked();
        // Turning the reminder on makes lblRemind show the hint of the character due.
        f.control<QCheckBox>("ChkRemind")->click();
        QTest::mouseClick(f.control("lblStart"), Qt::LeftButton);
        // "|ul|" comes from the Xiaohe table, not the Ziranma one loaded above.
        QCOMPARE(f.control<QLabel>("lblRemind")->text(), QStringLiteral("|ul|"));
        // The scheme box is disabled only for the run; it comes back once the article is typed to
        // its end.
        QVERIFY(!box->isEnabled());
        f.type(QStringLiteral("ul"));
        QCOMPARE(f.box("rtbInp")->text(), QStringLiteral("双"));
        QCOMPARE(f.control<QLabel>("lblRemind")->text(), QStringLiteral("|pb|"));
        f.type(QStringLiteral("pb"));
        QCOMPARE(f.box("rtbInp")->text(), QStringLiteral("双拼"));
        QVERIFY(box->isEnabled());

        // setCurrentIndex alone emits no activated signal, so the test emits it, as a user's
        // choice would.
        box->setCurrentIndex(0);
        emit box->activated(0);
        QCOMPARE(f.table.scheme, codetables::ShuangpinScheme::Ziranma);
        // The table is reloaded in Ziranma, where "双" has "|ud|", and the choice is written back
        // to the settings file.
        QCOMPARE(f.table.Codes.value(f.table.Texts.indexOf(QStringLiteral("双"))),
            QStringLiteral("|ud|"));
        const platform::Result<codetables::ShuangpinScheme> kept
            = codetables::readShuangpinScheme(settings);
        QVERIFY(kept.ok());
        QCOMPARE(kept.value(), codetables::ShuangpinScheme::Ziranma);
        QCOMPARE(f.dialogs.texts(), QStringList());
    }

    void aRunThroughTheWindow()
    {
        auto* list = m_fixture->control<ui::FileListBox>("mFile");
        list->setCurrentRow(1);
        // Row 1 holds "妈马".
        emit list->fileClicked(); // 妈马
        m_fixture->control<QCheckBox>("ChkRemind")->click();
        QTest::mouseClick(m_fixture->control("lblStart"), Qt::LeftButton);
        QCOMPARE(m_fixture->window->focusWidget(), m_fixture->box("rtbInp"));
        QCOMPARE(m_fixture->control<QLabel>("lblRemind")->text(), QStringLiteral("|ma|"));
        // The source colour string starts as "bk" and becomes "bb" once the first character is
        // typed.
        QCOMPARE(m_fixture->sourceColours(), QStringLiteral("bk"));

        // The strokes build up in lblInp. Backspace takes off the last one and Esc clears them
        // all.
        m_fixture->type(QStringLiteral("mz"));
        m_fixture->type(QStringLiteral("q"));
        QCOMPARE(m_fixture->control<QLabel>("lblInp")->text(), QStringLiteral("mzq"));
        m_fixture->strike({ platform::vk::Backspace });
        QCOMPARE(m_fixture->control<QLabel>("lblInp")->text(), QStringLiteral("mz"));
        m_fixture->strike({ platform::vk::Escape });
        QCOMPARE(m_fixture->control<QLabel>("lblInp")->text(), QString());

        // The ticks advance 500 ms, then 1,000 ms more. A speed of 80 matches two characters over
        // those 1,500 ms: 2 × 60,000 / 1,500 = 80.
        m_fixture->ticks.advance(500);
        m_fixture->type(QStringLiteral("ma"));
        QCOMPARE(m_fixture->box("rtbInp")->text(), QStringLiteral("妈"));
        QCOMPARE(m_fixture->sourceColours(), QStringLiteral("bb"));
        m_fixture->ticks.advance(1000);
        m_fixture->type(QStringLiteral("ma"));
        QCOMPARE(m_fixture->box("rtbInp")->text(), QStringLiteral("妈马"));
        // Typing the last character ends the run: the start label is back and the list is enabled
        // again.
        QCOMPARE(m_fixture->control<QLabel>("lblStart")->text(), QStringLiteral("开始"));
        QCOMPARE(m_fixture->control<QLabel>("lblSpeed")->text(), QStringLiteral("80"));
        QVERIFY(list->isEnabled());
    }

private:
    // One fixture per test, made in init() and reset in cleanup(). Some tests replace its window,
    // or the whole fixture, inside.
    std::unique_ptr<WindowFixture> m_fixture;
};

// A full application main: these tests show real widgets.
QTEST_MAIN(TestFrmWord)
#include "tst_frmword.moc"
