// SPDX-License-Identifier: GPL-3.0-or-later
// "在其他程序中使用双打": the window mirrors its logic and forwards its buttons.
#include "ime/logic/schemas.h"
#include "ime/window/imesetupwindow.h"
#include "platform/testing/scripteddialogs.h"
#include "platform/testing/scriptedtime.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace ime {

namespace {

    class PlayedFrontEnds final : public FrontEndSystem {
    public:
        bool installed(FrontEnd frontEnd) const override { return frontEnd == FrontEnd::Fcitx5; }
        bool running(FrontEnd) const override { return false; }
        QString redeploy(FrontEnd) override { return {}; }
    };

} // namespace

class ImeSetupWindowTest final : public QObject {
    Q_OBJECT

private slots:
    void buttonSetsUpAndTheWindowShowsIt()
    {
        QTemporaryDir home;
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
        const QString shipped = home.path() + "/shipped";
        QDir().mkpath(shipped);
        for (const QString& id : chordletSchemaIds()) {
            QFile file(shipped + u'/' + id + ".schema.yaml");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PlayedFrontEnds frontEnds;
        platform::testing::ScriptedDialogs dialogs;
        const platform::testing::ManualWallClock clock;
        ImeSetupWindow window(frontEnds, shipped, dialogs, clock);
        QCOMPARE(window.windowTitle(), QStringLiteral("在其他程序中使用双打"));
        auto* status = window.findChild<QLabel*>(QStringLiteral("statusLabel"));
        QCOMPARE(status->text(), window.setup().display().statusText);
        QVERIFY(status->text().startsWith(QStringLiteral("fcitx5-rime：已安装，没有运行")));
        auto* install = window.findChild<QPushButton*>(QStringLiteral("installButton"));
        QVERIFY(install->isEnabled());
        QVERIFY(
            window.findChild<QLabel*>(QStringLiteral("stepsLabel"))->text().contains(u"双打·双拼"));

        install->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.texts().first().contains(QStringLiteral("方案文件已复制")));
        QVERIFY(QFileInfo::exists(home.path() + "/data/fcitx5/rime/chordlet_letters.schema.yaml"));
    }

    void chartOpensInAWindowOfItsOwn()
    {
        PlayedFrontEnds frontEnds;
        platform::testing::ScriptedDialogs dialogs;
        const platform::testing::ManualWallClock clock;
        ImeSetupWindow window(frontEnds, QStringLiteral("/nonexistent"), dialogs, clock);
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("installButton"))->isEnabled());
        window.findChild<QPushButton*>(QStringLiteral("chartButton"))->click();
        QWidget* chart = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("chordChartWindow") && top->isVisible())
                chart = top;
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("双打并击表"));
    }
};

} // namespace ime

QTEST_MAIN(ime::ImeSetupWindowTest)
#include "tst_imesetupwindow.moc"
