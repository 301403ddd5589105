// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of both programs, as one table: each opens wholly on the screen at any scale, the
// described ones at their geometry where the screen has room for it and scaled down as a whole
// where it has not; ours close with Esc; every control has a name and a role for a screen reader;
// Tab goes through the controls in reading order; and all writing is readable in a light and a
// dark palette.
#include "desktopwindows.h"
#include "keypractice/window/frmkey.h"
#include "textcontrast.h"
#include "ui/accessibility.h"
#include "ui/testing/keyevents.h"
#include "ui/testing/palettes.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

void addWindowRows(bool oursOnly = false)
{
    QTest::addColumn<QString>("name");
    for (const DesktopWindow& row : desktopWindows()) {
        if (!oursOnly || row.ours)
            QTest::newRow(qPrintable(row.name)) << row.name;
    }
}

bool insideScrollArea(const QWidget* control, const QWidget* window)
{
    for (const QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

// What a learner operates or reads: each has a name and a role of its own.
bool isControl(const QWidget* control)
{
    if (qobject_cast<const QLabel*>(control))
        return !static_cast<const QLabel*>(control)->text().trimmed().isEmpty();
    if (qobject_cast<const QAbstractSlider*>(control)) {
        // The scroll bars of a list or a scrolled page belong to it.
        const QString holder = control->parentWidget()->objectName();
        return !holder.startsWith(QStringLiteral("qt_scrollarea"));
    }
    // Parts of a table or a spin box, named as part of it.
    if (qobject_cast<const QHeaderView*>(control)
        || control->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return false;
    return qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control)
        || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QComboBox*>(control)
        || qobject_cast<const QAbstractItemView*>(control)
        || qobject_cast<const QProgressBar*>(control) || qobject_cast<const QTextEdit*>(control)
        || control->inherits("keypractice::CaptionLabel")
        || control->property("ui_accessibleRole").isValid();
}

bool shownIn(const QWidget* control, const QWidget* window)
{
    return control->isVisibleTo(window) && control->window() == window;
}

} // namespace

class TestDesktopWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ui::installAccessibility();
        QApplication::setPalette(ui::testing::lightPalette());
    }

    // The screen's room holds each window whole; a described window keeps its design's size where
    // there is room for it and is scaled down as a whole where there is not; nothing in it lies
    // beyond its edges.
    void windowsLieOnTheScreen_data() { addWindowRows(); }
    void windowsLieOnTheScreen()
    {
        QFETCH(QString, name);
        const DesktopWindow& row = desktopWindow(name);
        Desk desk;
        QWidget* window = desk.open(name);
        const QRect room = window->screen()->availableGeometry();
        QVERIFY2(room.contains(window->frameGeometry()),
            qPrintable(
                QStringLiteral("%1 in %2").arg(rectText(window->frameGeometry()), rectText(room))));
        if (!row.designTwips.isEmpty()) {
            const QSize design(ui::twipsToPixels(row.designTwips.width()),
                ui::twipsToPixels(row.designTwips.height()));
            if (ui::designScaleOf(window) == 1.0) {
                QCOMPARE(window->size(), design);
            } else {
                QVERIFY(window->width() < design.width());
                const double ratio = double(window->width()) / window->height();
                QVERIFY2(qAbs(ratio / (double(design.width()) / design.height()) - 1) < 0.01,
                    qPrintable(QString::number(ratio)));
            }
        }
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!shownIn(control, window) || !isControl(control)
                || insideScrollArea(control, window))
                continue;
            const QRect placed(control->mapTo(window, QPoint(0, 0)), control->size());
            QVERIFY2(window->rect().contains(placed),
                qPrintable(control->objectName() + u' ' + rectText(placed)));
        }
        if (name == QStringLiteral("frmWord")) {
            // The list of articles lies below the commands, whatever the screen.
            auto* files = window->findChild<QWidget*>(QStringLiteral("FraSelFile"));
            for (const char* command : { "Shape2", "Shape3", "Shape4" }) {
                auto* shape = window->findChild<QWidget*>(QLatin1String(command));
                QVERIFY2(files->mapTo(window, QPoint(0, 0)).y()
                        >= shape->mapTo(window, QPoint(0, shape->height())).y(),
                    command);
            }
        }
    }

    void ourWindowsCloseWithEsc_data() { addWindowRows(true); }
    void ourWindowsCloseWithEsc()
    {
        QFETCH(QString, name);
        Desk desk;
        QWidget* window = desk.open(name);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int press = 1; press <= desktopWindow(name).escapesToClose; ++press) {
            QVERIFY2(window->isVisible(), qPrintable(QStringLiteral("before Esc %1").arg(press)));
            ui::testing::sendKeyPress(window, Qt::Key_Escape, 9);
            ui::testing::sendKeyRelease(window, Qt::Key_Escape, 9);
        }
        QTRY_VERIFY(!window->isVisible());
    }

    // What a screen reader is told: each window is a window or a dialog with its title, and each
    // control has a name and a role that says what it is.
    void everyControlHasANameAndARole_data() { addWindowRows(); }
    void everyControlHasANameAndARole()
    {
        QFETCH(QString, name);
        Desk desk;
        QWidget* window = desk.open(name);
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
        QVERIFY(top);
        QVERIFY2(top->role() == QAccessible::Window || top->role() == QAccessible::Dialog,
            qPrintable(QString::number(top->role())));
        QVERIFY(!top->text(QAccessible::Name).isEmpty());
        QStringList unnamed;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!shownIn(control, window) || !isControl(control))
                continue;
            QAccessibleInterface* told = QAccessible::queryAccessibleInterface(control);
            if (!told || told->text(QAccessible::Name).trimmed().isEmpty()
                || told->role() == QAccessible::Client || told->role() == QAccessible::NoRole)
                unnamed << QStringLiteral("%1 (%2, role %3)")
                               .arg(control->objectName(),
                                   QLatin1String(control->metaObject()->className()))
                               .arg(told ? int(told->role()) : -1);
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Keys alone reach every control, in the order a reader reads the window.
    void tabFollowsTheReadingOrder_data()
    {
        QTest::addColumn<QString>("name");
        for (const DesktopWindow& row : desktopWindows()) {
            if (!row.tabOrder.isEmpty())
                QTest::newRow(qPrintable(row.name)) << row.name;
        }
    }
    void tabFollowsTheReadingOrder()
    {
        QFETCH(QString, name);
        const QStringList expected = desktopWindow(name).tabOrder;
        Desk desk;
        QWidget* window = desk.open(name);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->findChild<QWidget*>(expected.first())->setFocus(Qt::TabFocusReason);
        QStringList visited { QApplication::focusWidget()->objectName() };
        for (int step = 1; step < expected.size(); ++step) {
            ui::testing::sendKeyPress(window, Qt::Key_Tab, 23);
            ui::testing::sendKeyRelease(window, Qt::Key_Tab, 23);
            QWidget* focused = QApplication::focusWidget();
            visited << (focused ? focused->objectName() : QString());
        }
        QCOMPARE(visited, expected);
    }

    // The writing of every control is readable (4.5:1) in the light palette and in a dark one,
    // except where the design gives both the writing and its ground their colours: that stays
    // as the design has it, whatever the palette.
    void writingIsReadableInBothPalettes_data() { addWindowRows(); }
    void writingIsReadableInBothPalettes()
    {
        QFETCH(QString, name);
        const DesktopWindow& row = desktopWindow(name);
        QHash<QString, double> light;
        {
            Desk desk;
            for (const WrittenContrast& written : writtenContrasts(desk.open(name)))
                light.insert(written.control, written.ratio);
        }
        QApplication::setPalette(ui::testing::darkPalette());
        QHash<QString, double> dark;
        {
            Desk desk;
            for (const WrittenContrast& written : writtenContrasts(desk.open(name)))
                dark.insert(written.control, written.ratio);
        }
        QApplication::setPalette(ui::testing::lightPalette());
        QVERIFY(!light.isEmpty());
        QStringList unreadable;
        for (const auto& [palette, measured] :
            { std::pair { "light", &light }, { "dark", &dark } }) {
            for (auto it = measured->cbegin(); it != measured->cend(); ++it) {
                if (row.designColours.contains(it.key())) {
                    const double other = (measured == &light ? dark : light).value(it.key());
                    if (qAbs(other - it.value()) > 0.05 * it.value())
                        unreadable << QStringLiteral("%1 changes with the palette (%2 : %3)")
                                          .arg(it.key())
                                          .arg(it.value(), 0, 'f', 2)
                                          .arg(other, 0, 'f', 2);
                } else if (it.value() < 4.5) {
                    unreadable << QStringLiteral("%1 %2:1 in the %3 palette")
                                      .arg(it.key())
                                      .arg(it.value(), 0, 'f', 2)
                                      .arg(QLatin1String(palette));
                }
            }
        }
        unreadable.removeDuplicates();
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    // A screen reader is told each new item to strike and each new verdict as they come: through
    // the desktop's accessibility bus, which tst_desktopwindows_screenreader (x11) starts; without
    // one Qt tells nobody, and the test is skipped.
    void theCaptionAndTheVerdictAreAnnounced()
    {
        QProcess bus;
        const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        if (QGuiApplication::platformName() == QLatin1String("xcb") && QFile::exists(launcher)
            && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            bus.start(launcher, {});
        Desk desk;
        auto* window = static_cast<keypractice::frmKey*>(desk.open(QStringLiteral("frmKey")));
        QTest::qWait(0);
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            QSKIP("no accessibility bus: Qt tells no screen reader");
        static QStringList told;
        told.clear();
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::NameChanged)
                told << event->accessibleInterface()->text(QAccessible::Name);
        });
        window->practiceRun().clickVerdict(true);
        window->practiceRun().setPracticeItems(chords::KeyMode::BothHands,
            { QStringLiteral("ma"), QStringLiteral("bc"), QStringLiteral("de"),
                QStringLiteral("fg"), QStringLiteral("hi") });
        window->practiceRun().clickStart();
        const std::pair<int, quint32> chord[] = { { Qt::Key_W, 25 }, { Qt::Key_E, 26 },
            { Qt::Key_A, 38 } }; // m and a wrong right hand
        for (const auto& [key, keycode] : chord)
            ui::testing::sendKeyPress(window, key, keycode);
        for (const auto& [key, keycode] : chord)
            ui::testing::sendKeyRelease(window, key, keycode);
        QAccessible::installUpdateHandler(nullptr);
        // Let go as it ends, the launcher ends the bus it started.
        bus.terminate();
        bus.waitForFinished();
        QVERIFY2(told.contains(QStringLiteral("要打的字母: m a")), qPrintable(told.join(u'|')));
        QVERIFY2(
            std::any_of(told.cbegin(), told.cend(),
                [](const QString& name) { return name.startsWith(QStringLiteral("和击提示: ")); }),
            qPrintable(told.join(u'|')));
    }

private:
    static QString rectText(const QRect& rect)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    }
};

QTEST_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
