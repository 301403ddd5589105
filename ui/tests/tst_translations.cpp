// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Chinese whatever the system locale: this test runs under LANG=en_US.UTF-8
// (ui/tests/CMakeLists.txt), and the translation is read from the shipped data first.
#include "platform/systemerror.h"
#include "ui/filedialogmodel.h"
#include "ui/testing/ownsettingsfolder.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>

namespace {

QStringList installedTranslationFiles()
{
    QStringList files;
    for (const QTranslator* translator : qApp->findChildren<QTranslator*>())
        files << translator->filePath();
    return files;
}

const QString QtTranslation
    = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm");

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    // The open dialog's state stays in the test's own folder.
    ui::testing::OwnSettingsFolder m_settings;

private slots:
    void initTestCase()
    {
        // Without the English locale around it, the test would prove nothing.
        QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
    }

    void cleanup()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        platform::setChineseSystemErrors(false);
        QLocale::setDefault(QLocale::system());
    }

    void qtsOwnTextsInChineseUnderAnEnglishLocale()
    {
        QTemporaryDir shipped;
        QVERIFY(ui::installTranslations(*qApp, shipped.path()));

        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));

        QFileDialog dialog(nullptr, QStringLiteral("打开"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), QStringLiteral("打开(&O)"));

        // Names of file types and the like follow the default locale.
        QCOMPARE(QLocale().name(), QStringLiteral("zh_CN"));
        // The programs' messages are Chinese, so the system's descriptions in them are too.
        QCOMPARE(platform::systemErrorText(EROFS), QStringLiteral("只读文件系统"));
    }

    // The open dialog's list: when a file was changed, and what a folder is, in Chinese.
    void theOpenDialogsDatesAndFoldersInChinese()
    {
        QVERIFY(ui::installTranslations(*qApp, QString()));
        QTemporaryDir folder;
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("文章"))));
        QFileDialog dialog(nullptr, QStringLiteral("打开"), folder.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        ui::showFilesInProgramLocale(dialog);
        QAbstractItemModel* files = dialog.proxyModel();
        QVERIFY(files);
        auto* source = qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel());
        QVERIFY(source);
        const QModelIndex listed = dialog.proxyModel()->mapFromSource(source->index(folder.path()));
        QTRY_COMPARE(files->rowCount(listed), 1);
        const QModelIndex entry = files->index(0, 0, listed);
        QCOMPARE(entry.data().toString(), QStringLiteral("文章"));
        QCOMPARE(entry.siblingAtColumn(2).data().toString(), QStringLiteral("文件夹"));
        const QDateTime changed = QFileInfo(folder.filePath(QStringLiteral("文章"))).lastModified();
        QCOMPARE(entry.siblingAtColumn(3).data().toString(),
            QLocale(QLocale::Chinese, QLocale::China).toString(changed, QLocale::ShortFormat));
        QVERIFY(entry.siblingAtColumn(3).data().toString()
            != QLocale::system().toString(changed, QLocale::ShortFormat));
    }

    void theShippedTranslationFirst()
    {
        QTemporaryDir shipped;
        const QString folder = ui::shippedTranslationsFolder(shipped.path());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QtTranslation, folder + QStringLiteral("/qtbase_zh_CN.qm")));
        QVERIFY(ui::installTranslations(*qApp, shipped.path()));
        QCOMPARE(installedTranslationFiles(),
            QStringList { folder + QStringLiteral("/qtbase_zh_CN.qm") });
    }

    void qtsTranslationWhereNoneIsShipped()
    {
        QTemporaryDir shipped;
        QVERIFY(ui::installTranslations(*qApp, shipped.path()));
        QCOMPARE(installedTranslationFiles(), QStringList { QtTranslation });
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
