// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/testing/scripteddialogs.h"
#include "ui/dialogs.h"
#include "ui/filedialogmodel.h"
#include "ui/testing/ownsettingsfolder.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace ui;
using namespace platform;

// Answers the next modal dialog from inside its event loop, after checking it.
static void whenModalOpens(std::function<void(QWidget*)> answer)
{
    // A zero-delay timer fires from the next event loop to run, which is the dialog's own loop, so
    // this must be called before the call that opens the dialog.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failing QVERIFY returns only from this lambda; the failure is still recorded against
        // the test.
        QVERIFY(modal);
        answer(modal);
    });
}

// Each test arranges an answer with whenModalOpens, then calls ModalDialogs, which blocks in the
// dialog until the answer closes it.
class TestDialogs : public QObject {
    Q_OBJECT
    // The open dialog's state stays in the test's own folder.
    ui::testing::OwnSettingsFolder m_settings;

private slots:
    // Message boxes given no title take the application's name, which the rows below expect as
    // "Lexmend".
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Lexmend")); }

    void filterTakesDescriptionAndPattern_data()
    {
        // clang-format off
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        // A description and a pattern joined by a bar become the description followed by the
        // pattern in parentheses.
        QTest::newRow("one pair") << "文本文件(*.TXT)|*.txt" << "文本文件(*.TXT) (*.txt)";
        // Several pairs are joined by Qt's double semicolon.
        QTest::newRow("two pairs") << "Text|*.txt|All|*.*" << "Text (*.txt);;All (*.*)";
        // Semicolons between patterns of one pair become spaces.
        QTest::newRow("several patterns") << "Text|*.txt;*.text" << "Text (*.txt *.text)";
        // Without a bar the text passes through unchanged.
        QTest::newRow("pattern alone") << "*.txt" << "*.txt";
        // clang-format on
    }
    void filterTakesDescriptionAndPattern()
    {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(filter), qt);
    }

    void messageBoxShowsTextIconTitleAndButtons_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expectedIcon");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<int>("answer");
        // The enums travel as ints through the data columns and are cast back in the test; an
        // empty title expects the program's name.
        QTest::newRow("OK, no icon, program title")
            << int(MessageButtons::Ok) << int(MessageIcon::None) << QString()
            << int(QMessageBox::NoIcon) << "Lexmend" << int(MessageAnswer::Ok);
        QTest::newRow("OK, critical")
            << int(MessageButtons::Ok) << int(MessageIcon::Critical) << QString()
            << int(QMessageBox::Critical) << "Lexmend" << int(MessageAnswer::Ok);
        QTest::newRow("warning with a title")
            << int(MessageButtons::Ok) << int(MessageIcon::Warning) << "错误"
            << int(QMessageBox::Warning) << "错误" << int(MessageAnswer::Ok);
        QTest::newRow("question answered Yes")
            << int(MessageButtons::YesNo) << int(MessageIcon::Question) << QString()
            << int(QMessageBox::Question) << "Lexmend" << int(MessageAnswer::Yes);
        QTest::newRow("question answered No")
            << int(MessageButtons::YesNo) << int(MessageIcon::Question) << QString()
            << int(QMessageBox::Question) << "Lexmend" << int(MessageAnswer::No);
    }
    void messageBoxShowsTextIconTitleAndButtons()
    {
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(int, expectedIcon);
        QFETCH(QString, expectedTitle);
        QFETCH(int, answer);
        // Capturing by reference holds because the lambda runs inside dialogs.message, while the
        // fetched values are still alive.
        whenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("更改成功!"));
            QCOMPARE(box->windowTitle(), expectedTitle);
            QCOMPARE(int(box->icon()), expectedIcon);
            const bool yesNo = MessageButtons(buttons) == MessageButtons::YesNo;
            // Yes/No boxes carry exactly two buttons, OK boxes one.
            QCOMPARE(box->buttons().size(), yesNo ? 2 : 1);
            const auto which = MessageAnswer(answer) == MessageAnswer::Yes ? QMessageBox::Yes
                : MessageAnswer(answer) == MessageAnswer::No               ? QMessageBox::No
                                                                           : QMessageBox::Ok;
            QVERIFY(box->button(which));
            // Clicking closes the box, and message must map the button back to the expected
            // answer.
            box->button(which)->click();
        });
        ModalDialogs dialogs;
        const MessageAnswer given = dialogs.message(
            { QStringLiteral("更改成功!"), MessageButtons(buttons), MessageIcon(icon), title });
        QCOMPARE(int(given), answer);
    }

    void openDialogGivesTheChosenFullName()
    {
        QTemporaryDir folder;
        // An empty file is created on disk so the dialog has an existing file to select.
        const QString chosen = folder.filePath(QStringLiteral("文章.txt"));
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            // The filter given to openFile reaches the dialog converted as in the "one pair" row.
            QCOMPARE(
                dialog->nameFilters(), QStringList({ QStringLiteral("文本文件(*.TXT) (*.txt)") }));
            // Dates and folders in Chinese (tst_translations).
            QVERIFY(qobject_cast<ui::FileDialogModel*>(dialog->proxyModel()));
            dialog->selectFile(chosen);
            // Invoking by name runs QFileDialog's own accept, which takes the selected file as the
            // result.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        ModalDialogs dialogs;
        const OpenFileResult result
            = dialogs.openFile(QStringLiteral("文本文件(*.TXT)|*.txt"), folder.path());
        QVERIFY(!result.cancelled);
        QCOMPARE(result.path, chosen);
    }

    void cancellingTheOpenDialogIsReportedAsSuch()
    {
        QTemporaryDir folder;
        // Any modal dialog is rejected here; openFile must report the rejection as a cancel.
        whenModalOpens([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
        ModalDialogs dialogs;
        const OpenFileResult result
            = dialogs.openFile(QStringLiteral("文本文件(*.TXT)|*.txt"), folder.path());
        QVERIFY(result.cancelled);
        // A cancel also leaves the path empty.
        QVERIFY(result.path.isEmpty());
    }

    void folderDialogGivesTheChosenFolderOrNothing_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("chosen") << true;
        QTest::newRow("cancelled") << false;
    }
    void folderDialogGivesTheChosenFolderOrNothing()
    {
        QFETCH(bool, accept);
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("导出"));
        // The folder must exist for the directory dialog to return it.
        QVERIFY(QDir().mkpath(chosen));
        whenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("导出到文件夹"));
            // chooseFolder shows a file dialog in Directory mode with the given text as its title.
            QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
            QVERIFY(qobject_cast<ui::FileDialogModel*>(dialog->proxyModel()));
            if (!accept) {
                dialog->reject();
                return;
            }
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        ModalDialogs dialogs;
        const QString answer = dialogs.chooseFolder(QStringLiteral("导出到文件夹"), folder.path());
        // A cancelled choice comes back as an empty string.
        QCOMPARE(answer, accept ? chosen : QString());
    }

    void scriptedResponderRecordsAndAnswers()
    {
        platform::testing::ScriptedDialogs dialogs;
        // One answer is scripted for the next question only; the unscripted question after it gets
        // No.
        dialogs.answerNext(MessageAnswer::Yes);
        QVERIFY(dialogs.askYesNo(QStringLiteral("你确定要退出程序?")));
        QVERIFY(!dialogs.askYesNo(QStringLiteral("unscripted questions are answered No")));
        dialogs.inform(QStringLiteral("请选择练习文本!"), MessageIcon::Critical);
        // Both questions and the notice are recorded, scripted or not.
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(dialogs.messages[0].icon, MessageIcon::Question);
        QCOMPARE(dialogs.messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(dialogs.messages[2].icon, MessageIcon::Critical);
        // A notice given no title is recorded with the program's name.
        QCOMPARE(dialogs.messages[2].title, QStringLiteral("Lexmend"));

        dialogs.chooseNext(QStringLiteral("/tmp/a.txt"));
        // Scripted results are used in order: the first openFile gets the chosen path, the second
        // the cancel.
        dialogs.cancelNext();
        const OpenFileResult chosen
            = dialogs.openFile(QStringLiteral("f|*.txt"), QStringLiteral("/tmp"));
        const OpenFileResult cancelled
            = dialogs.openFile(QStringLiteral("f|*.txt"), QStringLiteral("/tmp"));
        QVERIFY(!chosen.cancelled);
        QCOMPARE(chosen.path, QStringLiteral("/tmp/a.txt"));
        QVERIFY(cancelled.cancelled);
        // Each openFile call is recorded with the filter it was given.
        QCOMPARE(dialogs.opens.size(), 2);
        QCOMPARE(dialogs.opens[0].filter, QStringLiteral("f|*.txt"));

        dialogs.chooseFolderNext(QStringLiteral("/tmp/out"));
        QCOMPARE(dialogs.chooseFolder(QStringLiteral("导出"), QStringLiteral("/home")),
            QStringLiteral("/tmp/out"));
        // Nothing scripted is left, so the second choice comes back empty.
        QVERIFY(dialogs.chooseFolder(QStringLiteral("导出"), QStringLiteral("/tmp/out")).isEmpty());
        QCOMPARE(dialogs.folderChoices.size(), 2);
        // Each folder choice is recorded with its start folder.
        QCOMPARE(dialogs.folderChoices[1].startFolder, QStringLiteral("/tmp/out"));
    }
};

// QTEST_MAIN creates the QApplication that the dialogs need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
