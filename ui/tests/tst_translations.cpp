// Qt's own texts in Chinese: for a Chinese locale and when no locale is set, through Qt's
// translations (qt6-translations-l10n); in the locale's language otherwise.
#include "platform/systemerror.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <cerrno>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        platform::setChineseSystemErrors(false);
    }

    void theLocaleOfTheTranslations_data()
    {
        QTest::addColumn<QStringList>("environment"); // LC_ALL, LC_MESSAGES, LANG
        QTest::addColumn<QString>("locale");
        QTest::newRow("nothing set") << QStringList { "", "", "" } << "zh_CN";
        QTest::newRow("C") << QStringList { "", "", "C" } << "zh_CN";
        QTest::newRow("C.UTF-8") << QStringList { "", "", "C.UTF-8" } << "zh_CN";
        QTest::newRow("POSIX") << QStringList { "POSIX", "", "en_US.UTF-8" } << "zh_CN";
        QTest::newRow("Chinese") << QStringList { "", "", "zh_CN.UTF-8" } << "zh_CN";
        QTest::newRow("Taiwan") << QStringList { "", "", "zh_TW.UTF-8" } << "zh_TW";
        QTest::newRow("English") << QStringList { "", "", "en_US.UTF-8" } << "en_US";
        QTest::newRow("LC_ALL first")
            << QStringList { "de_DE.UTF-8@euro", "", "zh_CN.UTF-8" } << "de_DE";
        QTest::newRow("LC_MESSAGES") << QStringList { "", "fr_FR.UTF-8", "C" } << "fr_FR";
    }
    void theLocaleOfTheTranslations()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, locale);
        QCOMPARE(ui::translationLocale(environment).name(), locale);
    }

    void qtsOwnTextsInChinese_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("zh_CN.UTF-8") << QByteArray("zh_CN.UTF-8") << true;
        QTest::newRow("no locale") << QByteArray() << true;
        QTest::newRow("C") << QByteArray("C") << true;
        QTest::newRow("en_US.UTF-8") << QByteArray("en_US.UTF-8") << false;
    }
    void qtsOwnTextsInChinese()
    {
        QFETCH(QByteArray, lang);
        QFETCH(bool, chinese);
        const QByteArray saved[] = { qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG") };
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
        const bool loaded = ui::installTranslations(*qApp);
        qputenv("LC_ALL", saved[0]);
        qputenv("LC_MESSAGES", saved[1]);
        qputenv("LANG", saved[2]);
        // Qt ships an English catalogue too.
        QVERIFY(loaded);

        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("x"),
            QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(),
            chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));

        QFileDialog dialog(nullptr, QStringLiteral("打开"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(),
            chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));

        // The programs' messages are Chinese, so the system's descriptions in them are too.
        QCOMPARE(platform::systemErrorText(EROFS), QStringLiteral("只读文件系统"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
