// SPDX-License-Identifier: GPL-3.0-or-later
// "在其他程序中使用双打" and the chord chart's window: they mirror their logic, forward their
// buttons, fit their screen, close with Esc and name every control.
#include "ime/testing/playedfrontends.h"
#include "ime/window/imesetupwindow.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace ime {

namespace {

    // Walks every top-level widget and returns the first visible one with the given object name,
    // or null when none is shown; this is how the tests reach the chart window without holding a
    // pointer to it, and how they see that it has closed.
    QWidget* shownTopLevel(const QString& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible())
                return top;
        return nullptr;
    }

    // Sends the key to the window's QWindow handle, so it travels the platform window's path as a
    // real key press would; the window has to be exposed and active first or the key goes
    // elsewhere.
    void pressEscape(QWidget* window) { QTest::keyClick(window->windowHandle(), Qt::Key_Escape); }

} // namespace

class ImeSetupWindowTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // Set once in initTestCase and shared by every test here: fcitx5 installed but not running,
    // ibus absent.
    testing::PlayedFrontEnds m_frontEnds;
    // Records each message the window shows and gives back answers queued with answerNext.
    platform::testing::ScriptedDialogs m_dialogs;
    // A clock the tests set by hand rather than the system time.
    const platform::testing::ManualWallClock m_clock;

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // HOME and XDG_DATA_HOME point into the temporary folder before any window is built, so
        // install writes its Rime files there and never into the real home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path() + "/data"));
        // Pairs are ordered fcitx5 then ibus, so only fcitx5 counts as installed; with nothing
        // running the status reads installed, not running.
        m_frontEnds.isInstalled = { true, false };
        m_frontEnds.sharedFolder = m_home.path() + "/shared";
        m_frontEnds.plugin = m_home.path() + "/plugins/librime-chordlet.so";
    }

    void buttonsSetUpAndRemoveAndTheWindowShowsIt()
    {
        ImeSetupWindow window(m_frontEnds, m_dialogs, m_clock);
        QCOMPARE(window.windowTitle(), QStringLiteral("在其他程序中使用双打"));
        auto* status = window.findChild<QLabel*>(QStringLiteral("statusLabel"));
        // The label shows the set-up's display text unchanged, so the window adds no status
        // wording of its own.
        QCOMPARE(status->text(), window.setup().display().statusText);
        QVERIFY(status->text().startsWith(QStringLiteral("fcitx5-rime：已安装，没有运行")));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("formLabel"))->text(),
            window.setup().display().formText);
        auto* install = window.findChild<QPushButton*>(QStringLiteral("installButton"));
        auto* remove = window.findChild<QPushButton*>(QStringLiteral("removeButton"));
        QVERIFY(install->isEnabled());
        // The temporary home holds nothing yet, so only install is enabled.
        QVERIFY(!remove->isEnabled());
        QVERIFY(
            window.findChild<QLabel*>(QStringLiteral("stepsLabel"))->text().contains(u"双打·双拼"));

        // The click runs the real install against the temporary home; the single message is the
        // notice that follows a successful install.
        install->click();
        QCOMPARE(m_dialogs.messages.size(), 1);
        QVERIFY(m_dialogs.texts().first().contains(QStringLiteral("方案文件")));
        // The copy lands in fcitx5's Rime folder under XDG_DATA_HOME, since fcitx5 is the only
        // installed front end.
        const QString copy = m_home.path() + "/data/fcitx5/rime/chordlet_letters.schema.yaml";
        QVERIFY(QFileInfo::exists(copy));
        QVERIFY(remove->isEnabled());

        m_dialogs.clear();
        // Removal first asks to confirm; the queued Yes answers it, giving two messages, the
        // Yes/No question first.
        m_dialogs.answerNext(platform::MessageAnswer::Yes);
        remove->click();
        QCOMPARE(m_dialogs.messages.size(), 2);
        QCOMPARE(m_dialogs.messages.first().buttons, platform::MessageButtons::YesNo);
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!remove->isEnabled());
    }

    // Both windows lie wholly on the screen's room however small it is, the chart's lists at
    // their own size, scrolled rather than shrunk; Esc closes each.
    void windowsFitTheScreenAndCloseWithEscape()
    {
        // Allocated on the heap with WA_DeleteOnClose so that closing by Esc deletes it, which the
        // QPointer guard then reports as null.
        auto* window = new ImeSetupWindow(m_frontEnds, m_dialogs, m_clock);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> guard(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // availableGeometry leaves out panels and docks; frameGeometry includes the title bar, so
        // the whole framed window must fit.
        const QRect room = window->screen()->availableGeometry();
        QVERIFY2(room.contains(window->frameGeometry()),
            qPrintable(QStringLiteral("%1x%2 in %3x%4")
                           .arg(window->frameGeometry().width())
                           .arg(window->frameGeometry().height())
                           .arg(room.width())
                           .arg(room.height())));
        auto* columns = window->findChild<QWidget*>(QStringLiteral("chordChartColumns"));
        QVERIFY(columns);
        // The chart's columns keep the height of their minimum size hint: on a small screen the
        // window scrolls them instead of squeezing them.
        QCOMPARE(columns->height(), columns->minimumSizeHint().height());

        window->findChild<QPushButton*>(QStringLiteral("chartButton"))->click();
        QWidget* chart = shownTopLevel(QStringLiteral("chordChartWindow"));
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("双打并击表"));
        QVERIFY(room.contains(chart->frameGeometry()));
        // Esc reaches only the active window, so each window is activated and awaited before its
        // key.
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        pressEscape(chart);
        QTRY_VERIFY(!shownTopLevel(QStringLiteral("chordChartWindow")));
        // Closing the chart must leave the set-up window alive.
        QVERIFY(!guard.isNull());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        pressEscape(window);
        // QTRY_VERIFY keeps processing events until the guard turns null or its wait runs out.
        QTRY_VERIFY(guard.isNull());
    }

    // A screen reader names every control; Tab goes through the buttons in reading order.
    void everyControlIsNamedAndTabFollowsReading()
    {
        ImeSetupWindow window(m_frontEnds, m_dialogs, m_clock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // A widget counts as a control if it is a button, label or group box, or takes focus
            // in any way; Qt's own children, named with the qt_ prefix, are skipped.
            const bool control = qobject_cast<QAbstractButton*>(widget)
                || qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)
                || widget->focusPolicy() != Qt::NoFocus;
            if (control && !widget->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!widget->accessibleName().isEmpty(),
                    qPrintable(widget->metaObject()->className() + (u' ' + widget->objectName())));
        }
        QStringList order;
        QWidget* first = window.findChild<QPushButton*>(QStringLiteral("installButton"));
        first->setFocus();
        // Walks the focus chain from the install button, skipping widgets without Tab focus or
        // that are disabled or hidden, as Tab does; the cap of ten entries stops the loop if the
        // chain never returns to its start.
        QWidget* at = first;
        do {
            order << at->objectName();
            at = at->nextInFocusChain();
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled() || !at->isVisible())
                at = at->nextInFocusChain();
        } while (at != first && order.size() < 10);
        // The remove button is disabled in the fresh home, so Tab skips it and the order is
        // install, refresh, chart.
        QCOMPARE(order, (QStringList { "installButton", "refreshButton", "chartButton" }));
    }
};

} // namespace ime

QTEST_MAIN(ime::ImeSetupWindowTest)
#include "tst_imesetupwindow.moc"
