// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gbk.h"

#include <QStringDecoder>
#include <QTest>

using namespace platform;

class TestGbk : public QObject {
    Q_OBJECT
private slots:
    void textFilesReadAsUtf8OrGbk_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString chinese = QStringLiteral("学而时习之,abc\r\n");
        QTest::newRow("GBK") << encodeGbk(chinese).value() << chinese;
        QTest::newRow("UTF-8") << chinese.toUtf8() << chinese;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8() << chinese;
        QTest::newRow("ASCII") << QByteArray("Hello World 123")
                               << QStringLiteral("Hello World 123");
        // GBK trail bytes can be ASCII letters: read as anything but GBK they would add letters.
        QTest::newRow("GBK with letter trail bytes")
            << encodeGbk(u"丂乊").value() << QStringLiteral("丂乊");
    }
    void textFilesReadAsUtf8OrGbk()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeTextFile(bytes), text);
    }

    void encodesOnlyWhatComesBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("encodable");
        QTest::newRow("ASCII") << "|ab|:x" << true;
        QTest::newRow("Chinese") << "中国" << true;
        QTest::newRow("GBK beyond GB2312") << "亍丌" << true;
        QTest::newRow("outside the BMP") << "a😀" << false;
        QTest::newRow("Hangul") << "한" << false;
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << false;
    }
    void encodesOnlyWhatComesBack()
    {
        QFETCH(QString, text);
        QFETCH(bool, encodable);
        QCOMPARE(canEncodeGbk(text), encodable);
        if (encodable)
            QCOMPARE(decodeGbk(encodeGbk(text).value()), text);
    }

    // The check must agree with a round trip for every character, or the editor would accept text
    // that a save then changes.
    void encodableMeansItRoundTripsForEveryCharacter()
    {
        int encodable = 0;
        for (char32_t point = 1; point < 0x10000; ++point) {
            const QString text { QChar(char16_t(point)) };
            const std::optional<QByteArray> bytes = encodeGbk(text);
            if (!bytes)
                continue;
            ++encodable;
            if (decodeGbk(*bytes) != text)
                QFAIL(qPrintable(
                    QStringLiteral("U+%1 does not come back").arg(quint32(point), 4, 16)));
        }
        QVERIFY(encodable > 21000); // GBK holds more than 21,000 characters
    }

    // A learner's text, however it was saved, reads; a program, a picture or a file of another
    // encoding does not, whatever letters its bytes happen to hold.
    void onlyTextReadsAsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        const QString chinese
            = QStringLiteral("学而时习之,不亦说乎?\r\n有朋自远方来,不亦乐乎?\r\n");
        const QByteArray gbk = encodeGbk(chinese.repeated(5)).value();
        QTest::newRow("GBK") << gbk << true;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF") + chinese.toUtf8() << true;
        QTest::newRow("tabs, form feeds and a DOS end")
            << QByteArray("abc\tdef\fghi\r\njkl\x1A") << true;
        QTest::newRow("empty") << QByteArray() << true;
        // Cut in the middle of a character, or one stray byte in a long text.
        QTest::newRow("GBK cut short") << gbk + QByteArray("\xB0") << true;
        QTest::newRow("one stray byte in a hundred characters")
            << QByteArray(98, 'a') + QByteArray("\x81 ") << true;
        QTest::newRow("two stray bytes in a hundred characters")
            << QByteArray(96, 'a') + QByteArray("\x81 \x81 ") << false;
        QTest::newRow("a NUL byte") << QByteArray("abcdef\0ghijkl", 13) << false;
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                              "a\0b\0c\0d\0e\0",
            12) << false;
        QTest::newRow("ELF header") << QByteArray("\x7F"
                                                  "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
            20) << false;
        QByteArray controls;
        for (int i = 0; i < 50; ++i)
            controls += QByteArray("abcdefghij\x01\x02", 12);
        QTest::newRow("control bytes without NUL") << controls << false;
    }
    void onlyTextReadsAsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(readsAsText(bytes), text);
    }

    void notTextErrorNamesTheFile()
    {
        QVERIFY(
            notTextError(QStringLiteral("/tmp/a/b.txt")).endsWith(QStringLiteral("/tmp/a/b.txt")));
        QVERIFY(
            notTextError(QStringLiteral("/tmp/a/b.txt")).contains(QStringLiteral("不是文本文件")));
    }

    void decodingKeepsLineEndsAfterABrokenCharacter()
    {
        // A lone lead byte must not take the CR after it as its trail byte.
        const QString text = decodeGbk(QByteArray("\xB0\r\n|a|:\xD6\xD0"));
        QCOMPARE(text.mid(1), QStringLiteral("\r\n|a|:中"));
    }
};

QTEST_GUILESS_MAIN(TestGbk)
#include "tst_gbk.moc"
