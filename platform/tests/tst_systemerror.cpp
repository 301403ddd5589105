// SPDX-License-Identifier: GPL-3.0-or-later
// The system's error descriptions: as the system has them, or in Chinese for the common errors
// once the programs choose it.
#include "platform/systemerror.h"

#include <QTest>

#include <cerrno>
#include <cstring>

class TestSystemError : public QObject {
    Q_OBJECT
private slots:
    // cleanup runs after every test function, so a test that chooses Chinese cannot leave it
    // chosen for the next one.
    void cleanup() { platform::setChineseSystemErrors(false); }

    void theSystemsTextUntilChineseIsChosen()
    {
        // Until Chinese is chosen, the text is the system's strerror wording, then ": " and the
        // path.
        QCOMPARE(platform::systemErrorText(EACCES, QStringLiteral("/a/b")),
            QString::fromLocal8Bit(std::strerror(EACCES)) + QStringLiteral(": /a/b"));
        // A description already in the system's words comes back unchanged.
        QCOMPARE(platform::systemErrorDescription(QString::fromLocal8Bit(std::strerror(ENOSPC))),
            QString::fromLocal8Bit(std::strerror(ENOSPC)));
    }

    void commonErrorsInChinese_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("EACCES") << EACCES << "没有权限";
        // EACCES and EPERM share one Chinese text.
        QTest::newRow("EPERM") << EPERM << "没有权限";
        QTest::newRow("ENOENT") << ENOENT << "文件或文件夹不存在";
        QTest::newRow("ENOSPC") << ENOSPC << "磁盘空间不足";
        QTest::newRow("EROFS") << EROFS << "只读文件系统";
        QTest::newRow("EFBIG") << EFBIG << "文件过大";
        QTest::newRow("EDQUOT") << EDQUOT << "超出磁盘配额";
        QTest::newRow("EMFILE") << EMFILE << "打开的文件过多";
        QTest::newRow("ENFILE") << ENFILE << "系统中打开的文件过多";
        QTest::newRow("EIO") << EIO << "输入/输出错误";
        QTest::newRow("EISDIR") << EISDIR << "是文件夹，不是文件";
        QTest::newRow("ENOTDIR") << ENOTDIR << "路径中有一部分不是文件夹";
        QTest::newRow("ELOOP") << ELOOP << "符号链接层数过多";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "文件名过长";
    }
    void commonErrorsInChinese()
    {
        QFETCH(int, error);
        QFETCH(QString, chinese);
        // chineseSystemErrorText is asked before the switch is turned on, so its answer does not
        // depend on the switch.
        QCOMPARE(platform::chineseSystemErrorText(error), chinese);
        platform::setChineseSystemErrors(true);
        // Once Chinese is chosen, the Chinese text takes the system's place in front of the path.
        // The system's own wording of the same error maps to it as well.
        QCOMPARE(platform::systemErrorText(error, QStringLiteral("/a/b")),
            chinese + QStringLiteral(": /a/b"));
        // As QFile::errorString gives it.
        QCOMPARE(platform::systemErrorDescription(QString::fromLocal8Bit(std::strerror(error))),
            chinese);
    }

    void otherErrorsAsTheSystemHasThem()
    {
        platform::setChineseSystemErrors(true);
        // Outside the common errors the Chinese table has nothing, a null QString. Both other
        // calls keep the system's text even though Chinese is chosen.
        QCOMPARE(platform::chineseSystemErrorText(EBUSY), QString());
        QCOMPARE(platform::systemErrorText(EBUSY), QString::fromLocal8Bit(std::strerror(EBUSY)));
        QCOMPARE(platform::systemErrorDescription(QStringLiteral("Unknown error")),
            QStringLiteral("Unknown error"));
    }
};

QTEST_GUILESS_MAIN(TestSystemError)
#include "tst_systemerror.moc"
