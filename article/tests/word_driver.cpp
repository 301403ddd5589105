// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the article window on the program folder of the build and puts it in a state to look at,
// for screenshots:
//
//   article_window_driver KIND [PIECES]   KIND 0 shuangpin, 1 five-stroke, 2 English: chooses the
//                                         code kind, loads the first article of its folder, ticks
//                                         the hint, starts a run and types PIECES pieces (default
//                                         12) by key events; exits after 20 seconds.
//   article_window_driver KIND PIECES report   the same, recorded in the learner's practice
//                                         record (XDG_DATA_HOME), then 停止: the run's report.
#include "article/testing/chordstrokes.h"
#include "article/window/frmword.h"
#include "platform/virtualkeys.h"
#include "platform/wallclock.h"
#include "record/recordfile.h"
#include "record/session.h"
#include "ui/application.h"
#include "ui/filelistbox.h"
#include "ui/testing/keyevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace article;

namespace {

void strike(QWidget* window, const QList<int>& keys)
{
    for (int key : keys)
        ui::testing::sendKeyPress(window, 0, xKeycode(key));
    for (int key : keys)
        ui::testing::sendKeyRelease(window, 0, xKeycode(key));
}

// Strikes the first code of the current piece's hint, two letters a chord: a capital letter with
// Shift held, Space with the last chord of an English piece that ends in one and of a five-stroke
// code shorter than four letters.
void typePiece(frmWord& window)
{
    const ArticleRun& run = window.articleRun();
    const QString code = run.hint().split(u'|', Qt::SkipEmptyParts).value(0);
    const QString letters = code.trimmed().toLower();
    const bool space
        = code.endsWith(u' ') || (run.codeKind() == CodeKind::FiveStroke && letters.size() < 4);
    for (qsizetype at = 0; at < std::max<qsizetype>(letters.size(), 1); at += 2) {
        QList<int> keys = letters.isEmpty() ? QList<int> {} : chordKeys(letters.mid(at, 2));
        if (space && at + 2 >= letters.size())
            keys << platform::vk::Space;
        if (code.size() == 1 && code[0].isUpper())
            keys << platform::vk::Shift; // released last, so still down when the chord is judged
        strike(&window, keys);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app, QStringLiteral("Chordlet"));
    const int kind = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    const int pieces = argc > 2 ? QByteArray(argv[2]).toInt() : 12;
    const bool reported = argc > 3 && QByteArray(argv[3]) == "report";

    ui::Environment environment = ui::Environment::system();
    environment.dataFolder = QStringLiteral(CHORDLET_PROGRAM_DIR);
    const QString said = codetables::loadMessage(loadCodeTable(
        CodeKind::Shuangpin, codetables::ModSetData::table(), environment.dataFolder));
    if (!said.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(said));
    const platform::SystemWallClock clock;
    platform::DialogPrompts prompts(*environment.dialogs);
    record::RecordSession session(record::defaultRecordPath(), clock, prompts);
    frmWord window(environment, reported ? &session : nullptr);
    window.show();

    QTimer::singleShot(500, &window, [&] {
        window.findChild<QAbstractButton*>(QStringLiteral("OptSelCode(%1)").arg(kind))->click();
        auto* list = window.findChild<ui::FileListBox*>(QStringLiteral("mFile"));
        list->setCurrentRow(0);
        emit list->fileClicked();
        window.findChild<QCheckBox*>(QStringLiteral("ChkRemind"))->click();
        QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("lblStart")), Qt::LeftButton);
        for (int i = 0; i < pieces && window.articleRun().runActive(); ++i) {
            QTest::qWait(50);
            typePiece(window);
        }
        strike(&window, chordKeys(QStringLiteral("q"))); // a letter to see in lblInp
        if (reported && window.articleRun().runActive()) {
            QTest::qWait(1000);
            QTest::mouseClick(
                window.findChild<QLabel*>(QStringLiteral("lblStart")), Qt::LeftButton);
        }
    });
    QTimer::singleShot(20000, &app, &QApplication::quit);
    return QApplication::exec();
}
