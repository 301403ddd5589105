// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the key practice window at its place, with its caption, colours and font, as
// the window is designed; the 53 key pictures, the finger guide and the shapes.
#include "keypractice/window/captionlabel.h"
#include "ui/controls.h"
#include "ui/shapes.h"
#include "ui/twips.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace keypractice;

namespace {

// Expected geometries are written in twips, as the window is designed, and converted to pixels by
// the same routine the window uses.
QRect twips(int left, int top, int width, int height)
{
    return ui::twipsRect(left, top, width, height);
}

// The widget types are tried in this order and the first match gives the caption; CaptionLabel is
// checked with dynamic_cast, and any other control, such as a shape or picture, yields an empty
// caption, which is what its row expects.
QString captionOf(const QWidget* control)
{
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* caption = dynamic_cast<const CaptionLabel*>(control))
        return caption->text();
    return {};
}

// A font is rendered as its families, its point size and bold, e.g. "楷体_GB2312 15 bold"; a size of
// 12.0 prints as 12 and 10.5 as 10.5.
QString fontOf(const QWidget* control)
{
    const QFont font = control->font();
    // Every family in the order asked for: letters may come from one, characters from another.
    return font.families().join(QStringLiteral(", ")) + u' ' + QString::number(font.pointSizeF())
        + (font.bold() ? QStringLiteral(" bold") : QString());
}

// An invalid colour: controls skips the comparison, and for the rings' fill it means no fill.
const QColor None; // not compared
const QColor BlackText(0, 0, 0);
const QColor BlueText(0, 0, 255);
// The back colour of PicSet and FraFile and the fill of Shape1 and Shape2.
const QColor Set(149, 211, 141);
const QColor Menu(201, 228, 202);

} // namespace

// One window serves every test; they only read it, except keys, which puts each key back up.
class TestFrmKeyLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->window.get()));
    }
    void cleanupTestCase() { m_fixture.reset(); }

    void theWindow()
    {
        // Only the size is compared; the position on screen is not part of the design.
        QCOMPARE(m_fixture->window->size(), twips(0, 0, 14535, 7965).size());
        QCOMPARE(m_fixture->window->windowTitle(),
            QStringLiteral("中英Zorfel速录(github.com/chordlet/chordlet)-键位练习v4"));
        QVERIFY(!m_fixture->window->windowIcon().isNull());
        // The strip below the keyboard has the keyboard's colour.
        QCOMPARE(ui::backColour(m_fixture->window.get()), QColor(182, 197, 199));
        // The window is a fixed-size dialog without minimise or maximise buttons.
        QVERIFY(m_fixture->window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(!(m_fixture->window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(m_fixture->window->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    // Each row gives a control's geometry relative to its parent, so the options in Frame2 and the
    // buttons in Frame4 start near 240 to 480 twips; an invalid colour or an empty font means that
    // property is not compared.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QString>("font");
        const QString song12 = QStringLiteral("宋体 12");
        const QString song105 = QStringLiteral("宋体 10.5");
        const QString kai15 = QStringLiteral("楷体_GB2312 15 bold");
        // The name serves both as the row tag and as the control to look up.
        auto row = [](const char* name, QRect geometry, const QString& caption, QColor text,
                       QColor back, const QString& font) {
            QTest::newRow(name) << QString::fromLatin1(name) << geometry << caption << text << back
                                << font;
        };

        // PicSet and PicShow share one rectangle; only PicSet is visible at load.
        row("PicSet", twips(0, 0, 14535, 3375), "", None, Set, "");
        row("PicShow", twips(0, 0, 14535, 3375), "", None, QColor(0, 64, 64), "");
        row("Frame1", twips(0, 3360, 14535, 4455), "", None, QColor(182, 197, 199), "");

        row("Frame2", twips(1680, 240, 2055, 2655), "练习键位", BlueText, None, song12);
        row("OptKeyPos(0)", twips(480, 480, 1335, 495), "全键盘", QColor(255, 0, 0), None, song12);
        row("OptKeyPos(1)", twips(480, 1200, 1335, 495), "左键盘", BlackText, None, song12);
        row("OptKeyPos(2)", twips(480, 1920, 1335, 495), "右键盘", BlackText, None, song12);
        // Frame4 and FraFile have the same rectangle, so the file frame covers the content frame
        // when shown.
        row("Frame4", twips(4560, 240, 2055, 2655), "练习内容", BlueText, None, song12);
        row("cmdOpen", twips(240, 480, 1575, 375), "打开文本", BlackText, Menu, song105);
        row("cmdRnd", twips(240, 1080, 1575, 375), "随机选择", BlackText, Menu, song105);
        row("ChkReset", twips(240, 1680, 1575, 255), "文本内容置乱", BlackText, None, song105);
        row("Label1", twips(240, 2160, 525, 210), "字数:", QColor(192, 64, 0), None, song105);
        row("txtCharSum", twips(840, 2080, 855, 325), "100", BlackText, None, song105);
        // Each shape reaches a little beyond its button on every side: Shape1 spans 165 to 1890
        // across and 390 to 945 down, around cmdOpen's 240 to 1815 and 480 to 855.
        row("Shape1", twips(165, 390, 1725, 555), "", None, None, "");
        row("Shape2", twips(165, 990, 1725, 555), "", None, None, "");
        row("FraFile", twips(4560, 240, 2055, 2655), "选择文本", QColor(255, 0, 0), Set, song12);
        // The list names a Latin family before 宋体, as fontOf's comment allows.
        row("mFile", twips(120, 240, 1815, 1920), "", None, None,
            QStringLiteral("DejaVu Serif Condensed, 宋体 10.5"));
        row("cmdOK", twips(240, 2280, 735, 275), "另选", BlackText, None, song105);
        row("cmdShut", twips(1080, 2280, 735, 275), "关闭", BlackText, None, song105);
        row("Frame3", twips(7440, 240, 2055, 2655), "练习方式", BlueText, None, song12);
        row("OptSpeed(0)", twips(480, 480, 1335, 375), "自由练习", QColor(255, 0, 0), None, song12);
        row("OptSpeed(1)", twips(480, 960, 1335, 375), "定速练习", BlackText, None, song12);
        row("cmbSpeed", twips(480, 1560, 1215, 330), "", None, None, song105);
        row("ChkCircal", twips(480, 2160, 1335, 255), "循环练习", QColor(255, 0, 255), None,
            song12);
        row("Frame5", twips(10320, 240, 2055, 2655), "操作项目", BlueText, None, song12);
        row("cmdStart", twips(240, 480, 735, 375), "练习", BlackText, QColor(255, 192, 192),
            song105);
        row("cmdShow", twips(1080, 480, 735, 375), "演示", BlackText, QColor(192, 192, 255),
            song105);
        row("cmdShutMenu", twips(240, 1080, 1575, 375), "关闭菜单", BlackText, Menu, song105);
        // The leading space belongs to the caption and is compared with it.
        row("ChkShowPos", twips(360, 1560, 1335, 375), " 显示键位", BlackText, None, song105);
        row("ChkVoice", twips(360, 2040, 1335, 375), " 声音提示", BlackText, None, song105);
        row("lblWordExe", twips(12960, 1320, 855, 855), "文章练习", QColor(255, 255, 0), None,
            QStringLiteral("宋体 15"));
        row("Shape3", twips(12960, 1200, 855, 855), "", None, None, "");
        // The ampersand stays in the button text, where it marks K as the shortcut.
        row("keyCheckButton", twips(12600, 480, 1575, 375), "键盘检测(&K)", BlackText, Menu,
            song105);

        row("lblKeyPos", twips(960, 480, 2715, 495), "练习键位:", QColor(0, 255, 255), None, kai15);
        row("lblCharSum", twips(960, 1560, 2715, 495), "字符总数:", QColor(0, 255, 255), None,
            kai15);
        row("lblAlph", twips(5880, 360, 3135, 1575), "A B", None, QColor(0, 0, 192),
            QStringLiteral("DejaVu Serif, 宋体 72 bold"));
        // Only the back colour is compared for cmdEndExe; its text colour and font are not.
        row("cmdEndExe", twips(5880, 2040, 3135, 375), "结束/关闭", None, QColor(182, 197, 199),
            "");
        row("lblRight", twips(5880, 2760, 2955, 495), "正确率", QColor(255, 255, 0), None, kai15);
        row("lblSpeed", twips(10920, 600, 2715, 495), "当前速度:", QColor(128, 255, 255), None,
            kai15);
        row("lblCharCur", twips(10920, 1560, 2715, 495), "当前字数:", QColor(128, 255, 255), None,
            kai15);
        // lblPos lies inside lblBack: 975 across and 2550 down, within lblBack's 960 and 2520.
        row("lblBack", twips(960, 2520, 12735, 135), "", None, BlackText, "");
        row("lblPos", twips(975, 2550, 735, 75), "", None, QColor(192, 64, 0), "");
    }
    // A back colour also requires autoFillBackground, since a palette colour alone is not painted.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        QFETCH(QString, font);
        QWidget* control = m_fixture->control(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(captionOf(control), caption);
        if (text.isValid())
            QCOMPARE(ui::textColour(control), text);
        if (back.isValid()) {
            QCOMPARE(ui::backColour(control), back);
            QVERIFY(control->autoFillBackground());
        }
        if (!font.isEmpty())
            QCOMPARE(fontOf(control), font);
    }

    // The run labels are transparent but for the caption, and all six have a single border.
    void runLabels()
    {
        // The names are checked one by one, so a missing one would fail inside this loop.
        for (const char* name :
            { "lblKeyPos", "lblCharSum", "lblAlph", "lblRight", "lblSpeed", "lblCharCur" }) {
            auto* label = m_fixture->control<QFrame>(QLatin1String(name));
            QCOMPARE(label->frameShape(), QFrame::Panel);
            // Of the six, only lblAlph fills its background.
            QCOMPARE(label->autoFillBackground(), QByteArray(name) == "lblAlph");
        }
        // lblAlph's letter colour is read through the fixture's own accessor.
        QCOMPARE(m_fixture->lblAlph()->colour(), QColor(255, 0, 0));
        QCOMPARE(m_fixture->control<QLabel>("lblRight")->alignment(), Qt::AlignCenter);
        QCOMPARE(m_fixture->control<QLineEdit>("txtCharSum")->alignment(), Qt::AlignCenter);
        QCOMPARE(m_fixture->control<QLineEdit>("txtCharSum")->maxLength(), 6);
    }

    // Visibility and enabled state right after load, taken before any test has clicked anything on
    // the shared window.
    void atLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("PicSet") << "PicSet" << true << true;
        QTest::newRow("PicShow") << "PicShow" << false << true;
        QTest::newRow("FraFile") << "FraFile" << false << true;
        QTest::newRow("lblPos") << "lblPos" << false << true;
        QTest::newRow("cmbSpeed") << "cmbSpeed" << true << false;
        QTest::newRow("cmdShow") << "cmdShow" << true << false;
        QTest::newRow("ChkCircal") << "ChkCircal" << true << false;
        for (int i = 0; i < 4; ++i) {
            const QString ring = QStringLiteral("ShpPos(%1)").arg(i);
            QTest::newRow(qPrintable(ring)) << ring << false << true;
        }
    }
    void atLoad()
    {
        QFETCH(QString, name);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QWidget* control = m_fixture->control(name);
        // Visibility is asked relative to the window, so a control that is shown only inside a
        // hidden parent still counts as visible.
        QCOMPARE(control->isVisibleTo(m_fixture->window.get()), visible);
        QCOMPARE(control->isEnabled(), enabled);
    }

    // The kind is stored as an int so the column needs no metatype for the enum, and it is
    // compared the same way.
    void shapes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size"); // the position is elsewhere's concern for the rings
        QTest::addColumn<int>("kind");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<int>("borderWidth");
        using Kind = ui::ShapeControl::Kind;
        // The four rings are 1095 twips square.
        const QSize ring = twips(0, 0, 1095, 1095).size();
        QTest::newRow("Shape1") << "Shape1" << twips(0, 0, 1725, 555).size()
                                << int(Kind::RoundedRectangle) << Set << Set << 1;
        QTest::newRow("Shape2") << "Shape2" << twips(0, 0, 1725, 555).size()
                                << int(Kind::RoundedRectangle) << Set << Set << 1;
        QTest::newRow("Shape3") << "Shape3" << twips(0, 0, 855, 855).size() << int(Kind::Circle)
                                << QColor(0, 128, 128) << QColor(255, 0, 255) << 1;
        QTest::newRow("Shp") << "Shp" << twips(0, 0, 255, 855).size() << int(Kind::RoundedRectangle)
                             << QColor(223, 225, 206) << QColor(128, 128, 128) << 1;
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("ShpPos(%1)").arg(i);
            // The rings have no fill; the first two have red borders, the last two blue, and their
            // borders are two pixels wide.
            QTest::newRow(qPrintable(name)) << name << ring << int(Kind::Circle) << QColor()
                                            << (i < 2 ? QColor(255, 0, 0) : QColor(0, 0, 255)) << 2;
        }
    }
    void shapes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, kind);
        QFETCH(QColor, fill);
        QFETCH(QColor, border);
        QFETCH(int, borderWidth);
        auto* shape = m_fixture->control<ui::ShapeControl>(name);
        QVERIFY(shape);
        QCOMPARE(shape->size(), size);
        QCOMPARE(int(shape->kind()), kind);
        QCOMPARE(shape->fillColour(), fill);
        QCOMPARE(shape->borderColour(), border);
        QCOMPARE(shape->borderWidth(), borderWidth);
    }

    // The bar's position is converted through a zero-size twips rectangle and compared as its top
    // left corner.
    void theBar() { QCOMPARE(m_fixture->control("Shp")->pos(), twips(1320, 2400, 0, 0).topLeft()); }

    // The end points are written in twips; lines converts each coordinate to pixels on its own.
    void lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("from"); // twips
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("width");
        const QColor magenta(255, 0, 255);
        QTest::newRow("Line1") << "Line1" << QPoint(7440, 360) << QPoint(7440, 1920)
                               << QColor(192, 192, 0) << 2;
        // The staircase between the hands: 5|6, T|Y, G|H, B|N, and the steps between.
        const QList<std::pair<QPoint, QPoint>> guide { { { 5760, 120 }, { 5760, 1200 } },
            { { 6120, 1200 }, { 6120, 2280 } }, { { 6360, 2280 }, { 6360, 3360 } },
            { { 6840, 3360 }, { 6840, 4320 } }, { { 5760, 1200 }, { 6120, 1200 } },
            { { 6120, 2280 }, { 6360, 2280 } }, { { 6360, 3360 }, { 6840, 3360 } } };
        // The first four segments are the vertical ones, five pixels wide; the three horizontal
        // steps are three pixels wide.
        for (int i = 0; i < guide.size(); ++i) {
            const QString name = QStringLiteral("Line2(%1)").arg(i);
            QTest::newRow(qPrintable(name))
                << name << guide[i].first << guide[i].second << magenta << (i < 4 ? 5 : 3);
        }
    }
    void lines()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QColor, colour);
        QFETCH(int, width);
        auto* line = m_fixture->control<ui::LineControl>(name);
        QVERIFY(line);
        // Coordinates are converted one by one, so rounding follows each value rather than a
        // rectangle's width or height.
        auto pixels
            = [](QPoint p) { return QPoint(ui::twipsToPixels(p.x()), ui::twipsToPixels(p.y())); };
        QCOMPARE(line->from(), pixels(from));
        QCOMPARE(line->to(), pixels(to));
        QCOMPARE(line->colour(), colour);
        QCOMPARE(line->lineWidth(), width);
    }

    // The table holds 53 rows in four rows of keys, 15, 13, 12 and 12, plus one key two rows tall
    // at 12120, 1200; the first key of each lower row is wider, so the rows start at 0 but their
    // second keys at 1320, 1560 and 2040.
    void keys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("rectangle");
        // Left, top, width, height of the up pictures; the down pictures lie on the same.
        const int table[chords::KeyCount][4] = { { 0, 120, 1035, 1035 }, { 960, 120, 1035, 1035 },
            { 1920, 120, 1035, 1035 }, { 2880, 120, 1035, 1035 }, { 3840, 120, 1035, 1035 },
            { 4800, 120, 1035, 1035 }, { 5760, 120, 1035, 1035 }, { 6720, 120, 1035, 1035 },
            { 7680, 120, 1035, 1035 }, { 8640, 120, 1035, 1035 }, { 9600, 120, 1035, 1035 },
            { 10560, 120, 1035, 1035 }, { 11520, 120, 1035, 1035 }, { 12480, 120, 1035, 1035 },
            { 13440, 120, 1035, 1035 }, { 0, 1200, 1380, 1035 }, { 1320, 1200, 1035, 1035 },
            { 2280, 1200, 1035, 1035 }, { 3240, 1200, 1035, 1035 }, { 4200, 1200, 1035, 1035 },
            { 5160, 1200, 1035, 1035 }, { 6120, 1200, 1035, 1035 }, { 7080, 1200, 1035, 1035 },
            { 8040, 1200, 1035, 1035 }, { 9000, 1200, 1035, 1035 }, { 9960, 1200, 1035, 1035 },
            { 10920, 1200, 1035, 1035 }, { 11880, 1200, 1035, 1035 }, { 0, 2280, 1380, 1035 },
            { 1560, 2280, 1035, 1035 }, { 2520, 2280, 1035, 1035 }, { 3480, 2280, 1035, 1035 },
            { 4440, 2280, 1035, 1035 }, { 5400, 2280, 1035, 1035 }, { 6360, 2280, 1035, 1035 },
            { 7320, 2280, 1035, 1035 }, { 8280, 2280, 1035, 1035 }, { 9240, 2280, 1035, 1035 },
            { 10200, 2280, 1035, 1035 }, { 11160, 2280, 1035, 1035 }, { 0, 3360, 2070, 1035 },
            { 2040, 3360, 1035, 1035 }, { 3000, 3360, 1035, 1035 }, { 3960, 3360, 1035, 1035 },
            { 4920, 3360, 1035, 1035 }, { 5880, 3360, 1035, 1035 }, { 6840, 3360, 1035, 1035 },
            { 7800, 3360, 1035, 1035 }, { 8760, 3360, 1035, 1035 }, { 9720, 3360, 1035, 1035 },
            { 10680, 3360, 1035, 1035 }, { 11640, 3360, 2880, 1035 }, { 12120, 1200, 2385, 2135 } };
        // Each row is tagged "key i", with i the key index.
        for (int i = 0; i < chords::KeyCount; ++i) {
            const auto& r = table[i];
            QTest::newRow(qPrintable(QStringLiteral("key %1").arg(i)))
                << i << twips(r[0], r[1], r[2], r[3]);
        }
    }
    void keys()
    {
        QFETCH(int, index);
        QFETCH(QRect, rectangle);
        // The drawn keyboard fills the whole keyboard widget, each key's rectangle matches the
        // table, and its picture keeps that rectangle whether shown up or down; the key is put
        // back up so later rows find it as at load.
        chords::DrawnKeyboard* keys = m_fixture->keys();
        QCOMPARE(keys->geometry(), m_fixture->keyboard()->rect());
        QCOMPARE(keys->keyRect(index), rectangle);
        QVERIFY(!m_fixture->shownDown(index));
        QCOMPARE(keys->pictureRect(index), rectangle);
        keys->setKeyDown(index, true);
        QCOMPARE(keys->pictureRect(index), rectangle);
        keys->setKeyDown(index, false);
    }

private:
    // Made in initTestCase and kept until cleanupTestCase.
    std::unique_ptr<WindowFixture> m_fixture;
};

// Creates the application and runs every private slot as a test, with data rows before the slot
// they feed.
QTEST_MAIN(TestFrmKeyLayout)
#include "tst_frmkey_layout.moc"
