// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window: its controls, the tables it loads and when, and its buttons driving the
// edits of the selected table.
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Each line is code:text:sum, and the sums fall from line to line as insertByAnsiSum expects. The
// four lines give LastIndex 3 and four AnsiSums once loaded.
const QString FiveStrokeTable = QStringLiteral("|x|:ab:195\r\n"
                                               "|z1|:中:-10544\r\n"
                                               "|w|:啊:-20319\r\n"
                                               "|v|:中国:-28470\r\n");
// Shuangpin lines carry only code and text, with no sum field; these two entries are listed in
// file order by optionsLoadTheirTables.
const QString ShuangpinTable = QStringLiteral("|vs|:中\r\n"
                                              "|gr|:国\r\n");

// Keeps the data rows short: each geometry is written in twips and turned into pixels the same way
// the window does.
QRect twips(int left, int top, int width, int height)
{
    return ui::twipsRect(left, top, width, height);
}

// Records the table's last index when the window is first shown.
class ShowProbe final : public QObject {
public:
    // Only a reference to the window is held, so the probe must not outlive it.
    explicit ShowProbe(const editor::frmLexmend& window)
        : m_window(window)
    {
    }
    // -2 marks that no Show has been seen yet, so only the first Show sets it.
    qint32 lastIndexAtShow = -2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show && lastIndexAtShow == -2)
            lastIndexAtShow = m_window.table().LastIndex;
        // Returning false lets the Show event reach the window as usual.
        return false;
    }

private:
    const editor::frmLexmend& m_window;
};

} // namespace

class TestFrmLexmend : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test; the application name set here is the title checked on every
    // message box.
    void initTestCase() { ui::setUpApplication(*qApp, QStringLiteral("Lexmend")); }

    void window()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("编码管理"));
        // The size is set in twips, 7200 by 3645, and the equal minimum and maximum sizes show the
        // window cannot be resized.
        QCOMPARE(f.window->size(), QSize(ui::twipsToPixels(7200), ui::twipsToPixels(3645)));
        QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
        QVERIFY(!(f.window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(f.window->windowIcon().availableSizes().contains(QSize(32, 32)));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        // Each row names a control, its parent widget's object name and its geometry in twips
        // relative to that parent.
        QTest::newRow("Frame1") << "Frame1"
                                << "frmLexmend" << twips(120, 600, 6975, 855);
        QTest::newRow("txtChar") << "txtChar"
                                 << "Frame1" << twips(1680, 240, 1935, 495);
        QTest::newRow("txtCode") << "txtCode"
                                 << "Frame1" << twips(4800, 240, 1935, 495);
        QTest::newRow("Frame2") << "Frame2"
                                << "frmLexmend" << twips(120, 1560, 2775, 2055);
        QTest::newRow("Option1") << "Option1"
                                 << "Frame2" << twips(480, 480, 1935, 495);
        QTest::newRow("Option2") << "Option2"
                                 << "Frame2" << twips(480, 1200, 1935, 495);
        QTest::newRow("Frame3") << "Frame3"
                                << "frmLexmend" << twips(3000, 1560, 4095, 2055);
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "Frame3" << twips(240, 600, 975, 495);
        QTest::newRow("cmdDel") << "cmdDel"
                                << "Frame3" << twips(1560, 600, 975, 495);
        QTest::newRow("cmdUpd") << "cmdUpd"
                                << "Frame3" << twips(2880, 600, 975, 495);
        QTest::newRow("Label1") << "Label1"
                                << "Frame3" << twips(840, 1320, 2655, 495);
        QTest::newRow("Label2") << "Label2"
                                << "frmLexmend" << twips(1440, 120, 4095, 375);
        // The two labels size themselves to their captions.
        QTest::newRow("lbl(0)") << "lbl(0)"
                                << "Frame1" << twips(120, 240, 0, 0);
        QTest::newRow("lbl(1)") << "lbl(1)"
                                << "Frame1" << twips(3840, 240, 0, 0);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        QWidget* control = f.control(name);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // A row with zero width and height only fixes the top-left corner; the control must then
        // be exactly its size hint.
        if (geometry.isEmpty()) {
            QCOMPARE(control->pos(), geometry.topLeft());
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
    }

    void captionsAndFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("lbl(0)") << "lbl(0)"
                                << "新字(词):" << 15.75 << false;
        QTest::newRow("lbl(1)") << "lbl(1)"
                                << "编码:" << 15.75 << false;
        QTest::newRow("txtChar") << "txtChar"
                                 << "" << 12.0 << false;
        QTest::newRow("txtCode") << "txtCode"
                                 << "" << 12.0 << false;
        QTest::newRow("Option1") << "Option1"
                                 << "操作五笔库" << 12.0 << false;
        QTest::newRow("Option2") << "Option2"
                                 << "操作双拼库" << 12.0 << false;
        QTest::newRow("cmdAdd") << "cmdAdd"
                                << "添加" << 10.5 << true;
        QTest::newRow("cmdDel") << "cmdDel"
                                << "删除" << 10.5 << true;
        QTest::newRow("cmdUpd") << "cmdUpd"
                                << "改动" << 10.5 << true;
        QTest::newRow("Label1") << "Label1"
                                << "请注意:双拼库只有字操作,也就是只取最前面的一字." << 10.5
                                << false;
        QTest::newRow("Label2") << "Label2"
                                << "操作之前请备份当前文件夹Code!" << 12.0 << true;
    }
    void captionsAndFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(double, points);
        QFETCH(bool, bold);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        QWidget* control = f.control(name);
        QString text;
        // Labels and buttons give their captions, and anything else is taken as a line edit, whose
        // rows expect empty text.
        if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            text = button->text();
        else
            text = qobject_cast<QLineEdit*>(control)->text();
        QCOMPARE(text, caption);
        // Every control uses the same font family; only the point size and weight differ by row.
        QCOMPARE(control->font().family(), QStringLiteral("宋体"));
        QCOMPARE(control->font().pointSizeF(), points);
        QCOMPARE(control->font().bold(), bold);
    }

    void coloursAndLimits()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        // Back colours are checked on the two text boxes and text colours on the two labels.
        QCOMPARE(ui::backColour(f.control("txtChar")), QColor(192, 255, 192));
        QCOMPARE(ui::backColour(f.control("txtCode")), QColor(255, 192, 255));
        QCOMPARE(ui::textColour(f.control("Label1")), QColor(0, 0, 255));
        QCOMPARE(ui::textColour(f.control("Label2")), QColor(255, 0, 0));
        QVERIFY(f.control<QLabel>("Label1")->wordWrap());
        QVERIFY(f.control<QLabel>("Label1")->alignment() & Qt::AlignHCenter);
        QVERIFY(f.control<QLabel>("Label2")->alignment() & Qt::AlignHCenter);
        // The frames only group controls and show no title.
        for (const char* frame : { "Frame1", "Frame2", "Frame3" })
            QCOMPARE(f.control<QGroupBox>(frame)->title(), QString());
    }

    // Four characters, whatever their bytes in GBK, typed through an input method, pasted or
    // typed key by key; what is there stays, and what would pass the four is refused whole.
    void textBoxesTakeFourCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("txtChar") << "txtChar";
        QTest::newRow("txtCode") << "txtCode";
    }
    void textBoxesTakeFourCharacters()
    {
        QFETCH(QString, name);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        auto* box = f.control<QLineEdit>(name);
        // An input method commit of two characters counts as two, whatever their size in GBK.
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("中国"));
        QApplication::sendEvent(box, &typed);
        QCOMPARE(box->text(), QStringLiteral("中国"));
        QGuiApplication::clipboard()->setText(QStringLiteral("人民万岁"));
        // Two more than the four would be six, so the whole paste is refused and the text stays as
        // it was.
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("中国"));
        QGuiApplication::clipboard()->setText(QStringLiteral("人民"));
        // Two characters onto two make exactly four, so this paste goes in.
        box->paste();
        QCOMPARE(box->text(), QStringLiteral("中国人民"));
        // A typed fifth character is refused as well.
        QTest::keyClicks(box, QStringLiteral("x"));
        QCOMPARE(box->text(), QStringLiteral("中国人民"));
        box->clear();
        // Typed key by key, each character is taken until the fourth, so "abcde" leaves "abcd",
        // unlike a paste, which is refused whole.
        QTest::keyClicks(box, QStringLiteral("abcde"));
        QCOMPARE(box->text(), QStringLiteral("abcd"));
    }

    // A paste goes in whole or not at all; over a selection, what it replaces makes room.
    void aPasteTooLongIsRefusedWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selected"); // characters selected from the start
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // Worked rows: "ab" plus "cde" would be five, so it is refused; with two of "abcd"
        // selected, "xy" replaces them and stays at four; with one selected, "xy" would make five
        // and is refused.
        QTest::newRow("fits") << "ab" << 0 << "cd"
                              << "abcd";
        QTest::newRow("one too many") << "ab" << 0 << "cde"
                                      << "ab";
        QTest::newRow("five into nothing") << "" << 0 << "abcde"
                                           << "";
        QTest::newRow("over a selection") << "abcd" << 2 << "xy"
                                          << "xycd";
        QTest::newRow("longer than the selection") << "abcd" << 1 << "xy"
                                                   << "abcd";
        QTest::newRow("four onto one") << "中" << 0 << "华人民共"
                                       << "中";
    }
    void aPasteTooLongIsRefusedWhole()
    {
        QFETCH(QString, before);
        QFETCH(int, selected);
        QFETCH(QString, pasted);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        for (const char* name : { "txtChar", "txtCode" }) {
            auto* box = f.control<QLineEdit>(QLatin1String(name));
            box->setText(before);
            // The selection starts at the first character; with no selection the cursor goes to
            // the end, so the paste appends.
            if (selected > 0)
                box->setSelection(0, selected);
            else
                box->end(false);
            QGuiApplication::clipboard()->setText(pasted);
            box->paste();
            // The same row is checked on both boxes, so they must limit text alike.
            QTEST(box->text(), "after");
        }
    }

    // Return and Enter press the button that has the focus, as Space does.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : { "cmdAdd", "cmdDel", "cmdUpd" }) {
            // Two rows per button, one per key, named after both.
            QTest::addRow("%s Return", button) << button << int(Qt::Key_Return);
            QTest::addRow("%s Enter", button) << button << int(Qt::Key_Enter);
        }
    }
    void returnPressesTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(int, key);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        auto* pressed = f.control<QPushButton>(button);
        QSignalSpy clicks(pressed, &QPushButton::clicked);
        pressed->setFocus();
        // The key goes to the focused button, and exactly one clicked signal must follow.
        QTest::keyClick(pressed, Qt::Key(key));
        QCOMPARE(clicks.count(), 1);
    }

    // As the text is typed, the entries Delete and Change would touch, with their codes.
    void theEntriesOfTheTypedText_data()
    {
        QTest::addColumn<bool>("shuangpin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The label reads "库中 text: codes" when the text is found and "库中没有 text" when it is not.
        // The word row is trimmed of its spaces, and the shuangpin row keeps only the first
        // character, 国 of 国中.
        QTest::newRow("five-stroke character") << false << "中"
                                               << "库中 中: z1";
        QTest::newRow("five-stroke word") << false << " 中国 "
                                          << "库中 中国: v";
        QTest::newRow("not in the table") << false << "无"
                                          << "库中没有 无";
        QTest::newRow("shuangpin: the first character") << true << "国中"
                                                        << "库中 国: gr";
        QTest::newRow("nothing typed") << false << ""
                                       << "";
    }
    void theEntriesOfTheTypedText()
    {
        QFETCH(bool, shuangpin);
        QFETCH(QString, typed);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        if (shuangpin)
            f.control<QRadioButton>(QStringLiteral("Option2"))->click();
        auto* box = f.control<QLineEdit>(QStringLiteral("txtChar"));
        // Setting "x" first makes the next setText a real change, the empty row included, so the
        // label is updated.
        box->setText(QStringLiteral("x"));
        box->setText(typed);
        QTEST(f.control<QLabel>(QStringLiteral("entriesLabel"))->text(), "shown");
    }

    // A change shows at once: after Add the new code is listed with the others.
    void theEntriesAfterAnEdit()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        // A Yes is queued for the Add question; without it the Add would not go ahead.
        f.dialogs.answerNext(platform::MessageAnswer::Yes);
        f.control<QLineEdit>(QStringLiteral("txtChar"))->setText(QStringLiteral("中"));
        f.control<QLineEdit>(QStringLiteral("txtCode"))->setText(QStringLiteral("khk"));
        f.control<QPushButton>(QStringLiteral("cmdAdd"))->click();
        // The new code follows the one already listed, joined by "; ", and the tool tip counts two
        // entries.
        QCOMPARE(f.control<QLabel>(QStringLiteral("entriesLabel"))->text(),
            QStringLiteral("库中 中: z1; khk"));
        QVERIFY(f.control<QLabel>(QStringLiteral("entriesLabel"))->toolTip().contains(u"2 条"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<bool>("shuangpin");
        QTest::addColumn<QStringList>("order");
        // Tab reaches only the checked radio button of the group, so the second stop depends on
        // which table is on.
        QTest::newRow("five-stroke on")
            << false
            << QStringList { "txtCode", "Option1", "cmdAdd", "cmdDel", "cmdUpd", "txtChar" };
        QTest::newRow("shuangpin on")
            << true
            << QStringList { "txtCode", "Option2", "cmdAdd", "cmdDel", "cmdUpd", "txtChar" };
    }
    void tabOrder()
    {
        QFETCH(bool, shuangpin);
        QFETCH(QStringList, order);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        f.window->show();
        // Tab moves focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        if (shuangpin)
            f.control<QRadioButton>("Option2")->click();
        f.control("txtChar")->setFocus();
        QStringList visited;
        // One Tab per expected name; the last one wraps round to txtChar, where the walk began.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    // Inside the group the arrow keys choose the table, which is loaded.
    void arrowKeysChooseTheTable()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* option1 = f.control<QRadioButton>("Option1");
        option1->setFocus();
        // Down moves the check to Option2, which loads the shuangpin table at once; Up goes back
        // and reloads the five-stroke table.
        QTest::keyClick(option1, Qt::Key_Down);
        QVERIFY(f.control<QRadioButton>("Option2")->isChecked());
        QCOMPARE(f.window->table().kind, codetables::CodeKind::Shuangpin);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(option1->isChecked());
        QCOMPARE(f.window->table().kind, codetables::CodeKind::FiveStroke);
    }

    void loadsTheFiveStrokeTableBeforeItIsShown()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        // The filter is installed before show, so the first Show is caught; LastIndex 3 there
        // means all four five-stroke lines were already loaded.
        ShowProbe probe(*f.window);
        f.window->installEventFilter(&probe);
        f.window->show();
        QCOMPARE(probe.lastIndexAtShow, 3);
        QCOMPARE(f.window->table().kind, codetables::CodeKind::FiveStroke);
        // One sum per loaded line.
        QCOMPARE(f.window->table().AnsiSums.size(), 4);
        QVERIFY(f.control<QRadioButton>("Option1")->isChecked());
        QVERIFY(!f.control<QRadioButton>("Option2")->isChecked());
        QVERIFY(f.control<QLineEdit>("txtChar")->text().isEmpty());
        QVERIFY(f.control<QLineEdit>("txtCode")->text().isEmpty());
    }

    // The load's own messages: OK, no icon, the program's title.
    void showsWhatTheLoadsReport()
    {
        // The shuangpin file is empty. At construction only the five-stroke table is loaded, and
        // its four lines already give one message; choosing Option2 reads the empty shuangpin file
        // and adds a second.
        WindowFixture f(QString(), FiveStrokeTable);
        QCOMPARE(f.dialogs.texts(), QStringList { "词库太小,你是不是人为改动了字库?" });
        f.control<QRadioButton>("Option2")->click();
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY(f.dialogs.texts().last().startsWith("打开双拼字库时出现异常:"));
        // Every load message is plain: no icon, an OK button and the application's title.
        for (const platform::MessageRequest& message : f.dialogs.messages) {
            QCOMPARE(message.icon, platform::MessageIcon::None);
            QCOMPARE(message.buttons, platform::MessageButtons::Ok);
            QCOMPARE(message.title, QStringLiteral("Lexmend"));
        }
    }

    void optionsLoadTheirTables()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        auto* option1 = f.control<QRadioButton>("Option1");
        auto* option2 = f.control<QRadioButton>("Option2");
        option2->click();
        QCOMPARE(f.window->table().kind, codetables::CodeKind::Shuangpin);
        // The shuangpin entries come in file order.
        QCOMPARE(f.window->table().Texts, QStringList({ "中", "国" }));

        // Saved meanwhile: back on the five-stroke table, it is read again.
        QVERIFY(f.folder.writeText("fiveCode.txt", "|n|:字:-10000\r\n"));
        option1->click();
        QCOMPARE(f.window->table().kind, codetables::CodeKind::FiveStroke);
        QCOMPARE(f.window->table().Texts, QStringList { "字" });

        // A click on the option already on reads its file again.
        QVERIFY(f.folder.writeText("fiveCode.txt", FiveStrokeTable));
        // Option1 is already checked, yet the click reloads: LastIndex 3 shows the four lines
        // written back.
        option1->click();
        QCOMPARE(f.window->table().LastIndex, 3);
    }

    // "双拼方案", kept in the settings file Chordlet reads: the shuangpin option loads and edits
    // the chosen scheme's table; a switch of scheme loses no edit and touches no other table.
    void theSchemeChoiceEditsItsOwnTable()
    {
        // The temporary folder holds its own settings file, so the scheme choice is written and
        // read there only.
        QTemporaryDir config;
        const QString settings = config.filePath(QStringLiteral("chordlet.ini"));
        QVERIFY(
            codetables::writeShuangpinScheme(settings, codetables::ShuangpinScheme::Xiaohe).ok());
        WindowFixture f(ShuangpinTable, FiveStrokeTable, settings);
        // The scheme's own table is written after the window is built, and it is read when Option2
        // is clicked.
        QVERIFY(f.folder.writeText("SpellCode-flypy.txt", "|vs|:中\r\n|go|:国\r\n"));
        // These bytes are kept to show later that editing the other scheme left this file
        // untouched.
        const QByteArray ziranma = f.folder.read("SpellCode.txt");
        auto* box = f.control<QComboBox>("schemeBox");
        QCOMPARE(box->currentText(), QStringLiteral("小鹤双拼"));
        // The scheme box sits next to the options without covering Option1.
        QVERIFY(!box->geometry().intersects(f.control("Option1")->geometry()));

        f.control<QRadioButton>("Option2")->click();
        // The codes come from the chosen scheme's file: |go| rather than the |gr| of
        // SpellCode.txt.
        QCOMPARE(f.window->table().Codes, QStringList({ "|vs|", "|go|" }));
        f.control<QLineEdit>("txtChar")->setText(QStringLiteral("双"));
        f.control<QLineEdit>("txtCode")->setText(QStringLiteral("ul"));
        f.dialogs.answerNext(platform::MessageAnswer::Yes);
        f.control<QPushButton>("cmdAdd")->click();
        // The shuangpin Add appends the entry as a new last line, ended with CR LF.
        QCOMPARE(platform::decodeGbk(f.folder.read("SpellCode-flypy.txt")),
            QStringLiteral("|vs|:中\r\n|go|:国\r\n|ul|:双\r\n"));

        // setCurrentIndex alone does not emit activated, so it is emitted by hand to act like a
        // user's choice.
        const auto choose = [&](int index) {
            box->setCurrentIndex(index);
            emit box->activated(index);
        };
        // Index 0 loads SpellCode.txt, and the choice is written to the settings file, as the read
        // below checks.
        choose(0);
        QCOMPARE(f.window->table().Codes, QStringList({ "|vs|", "|gr|" }));
        const platform::Result<codetables::ShuangpinScheme> kept
            = codetables::readShuangpinScheme(settings);
        QVERIFY(kept.ok());
        QCOMPARE(kept.value(), codetables::ShuangpinScheme::Ziranma);
        // Back on index 1, the entry added earlier is read again from that scheme's file.
        choose(1);
        QCOMPARE(f.window->table().Texts, QStringList({ "中", "国", "双" }));
        QCOMPARE(f.window->table().Codes.last(), QStringLiteral("|ul|"));
        // The first scheme's file is byte for byte as it was before.
        QCOMPARE(f.folder.read("SpellCode.txt"), ziranma);
    }

    // The buttons run the edits on the selected table with what the boxes hold, and leave the
    // boxes as they were.
    void buttonsEditTheCodeKind_data()
    {
        QTest::addColumn<bool>("shuangpin");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("file");
        // The boxes hold " 中国" and "ab ", which the edits trim. The new five-stroke line takes the
        // same sum as 中国, -28470, and goes after it at the end; shuangpin Add takes only 中; Delete
        // drops the 中国 line; Change gives the first 中 the code |ab| and adds a notice.
        QTest::newRow("add, five-stroke")
            << false << "cmdAdd" << QStringList { "你确定要向五笔库加添加:[中国] 的编码吗?" }
            << "|x|:ab:195\r\n|z1|:中:-10544\r\n|w|:啊:-20319\r\n|v|:中国:-28470\r\n"
               "|ab|:中国:-28470\r\n";
        QTest::newRow("add, shuangpin")
            << true << "cmdAdd" << QStringList { "你确定要向双拼库加添加:[中] 的编码吗?" }
            << "|vs|:中\r\n|gr|:国\r\n|ab|:中\r\n";
        QTest::newRow("delete, five-stroke")
            << false << "cmdDel" << QStringList { "你确定要删除五笔库中:[中国] 的编码吗?" }
            << "|x|:ab:195\r\n|z1|:中:-10544\r\n|w|:啊:-20319\r\n";
        QTest::newRow("change, shuangpin")
            << true << "cmdUpd" << QStringList { "你确定更改双拼库中:[中] 的编码吗?", "更改成功!" }
            << "|ab|:中\r\n|gr|:国\r\n";
    }
    void buttonsEditTheCodeKind()
    {
        QFETCH(bool, shuangpin);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(QString, file);
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        if (shuangpin)
            f.control<QRadioButton>("Option2")->click();
        // The load messages are cleared, so only the edit's own messages are compared.
        f.dialogs.clear();
        f.control<QLineEdit>("txtChar")->setText(QStringLiteral(" 中国"));
        f.control<QLineEdit>("txtCode")->setText(QStringLiteral("ab "));
        // One Yes answers the confirmation question.
        f.dialogs.answerNext(platform::MessageAnswer::Yes);
        f.control<QPushButton>(button)->click();
        QCOMPARE(f.dialogs.texts(), shown);
        // The first message is always the question, with the Question icon and the application's
        // title.
        QCOMPARE(f.dialogs.messages.first().icon, platform::MessageIcon::Question);
        QCOMPARE(f.dialogs.messages.first().title, QStringLiteral("Lexmend"));
        QCOMPARE(
            platform::decodeGbk(f.folder.read(shuangpin ? "SpellCode.txt" : "fiveCode.txt")), file);
        // The boxes keep what was typed, spaces included.
        QCOMPARE(f.control<QLineEdit>("txtChar")->text(), QStringLiteral(" 中国"));
        QCOMPARE(f.control<QLineEdit>("txtCode")->text(), QStringLiteral("ab "));
    }

    // Refusals and failed saves are error boxes.
    void errorsShowTheCriticalIcon()
    {
        WindowFixture f(ShuangpinTable, FiveStrokeTable);
        f.dialogs.clear();
        // The colon is the field separator in the code files, and a text holding one is refused
        // before any question: one message only, with the Critical icon and an OK button.
        f.control<QLineEdit>("txtChar")->setText(QStringLiteral("中:"));
        f.control<QLineEdit>("txtCode")->setText(QStringLiteral("ab"));
        f.control<QPushButton>("cmdAdd")->click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages.first().icon, platform::MessageIcon::Critical);
        QCOMPARE(f.dialogs.messages.first().buttons, platform::MessageButtons::Ok);
    }
};

// Builds the application the tests need and runs every private slot in turn.
QTEST_MAIN(TestFrmLexmend)
#include "tst_frmlexmend.moc"
