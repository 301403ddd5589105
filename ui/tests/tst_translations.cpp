// Qt's own texts in Chinese whatever the system locale: this test runs under LANG=en_US.UTF-8
// (ui/tests/CMakeLists.txt), and the translation is read from the shipped data first.
#include "platform/systemerror.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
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
