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

    void decodingKeepsLineEndsAfterABrokenCharacter()
    {
        // A lone lead byte must not take the CR after it as its trail byte.
        const QString text = decodeGbk(QByteArray("\xB0\r\n|a|:\xD6\xD0"));
        QCOMPARE(text.mid(1), QStringLiteral("\r\n|a|:中"));
    }
};

QTEST_GUILESS_MAIN(TestGbk)
#include "tst_gbk.moc"
