// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/richtextbox.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

// The colour of each character of the box, "." for the default, by text position; line ends are
// left out.
static QString colours(const ui::RichTextBox& box)
{
    QString result;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        // block.length() counts the block's separator, so one less leaves line ends out.
        for (int i = 0; i < block.length() - 1; ++i) {
            QTextCursor cursor(block);
            // charFormat gives the format of the character before the cursor, hence the + 1.
            cursor.setPosition(block.position() + i + 1);
            const QTextCharFormat format = cursor.charFormat();
            // A character with no foreground of its own counts as default.
            const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                ? format.foreground().color()
                : QColor();
            result += colour == Qt::red ? QLatin1Char('r')
                : colour == Qt::blue    ? QLatin1Char('b')
                                        : QLatin1Char('.');
        }
    }
    return result;
}

class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    void positionsCountALineEndAsTwoCharacters()
    {
        ui::RichTextBox box;
        // Positions count \r\n as two: 天 0, 地 1, line end 2 and 3, 玄 4, 黄 5, line end 6 and 7, 宇
        // 8, 宙 9.
        box.setText(QStringLiteral("天地\r\n玄黄\r\n宇宙"));
        QCOMPARE(box.text(), QStringLiteral("天地\r\n玄黄\r\n宇宙"));
        box.select(4, 2); // 玄黄
        box.setSelColour(Qt::red);
        box.select(9, 1); // 宙
        box.setSelColour(Qt::blue);
        QCOMPARE(colours(box), QStringLiteral("..rr.b"));
        // The selection reads back as the last select set it.
        QCOMPARE(box.selStart(), 9);
        QCOMPARE(box.selLength(), 1);
    }

    void colouringTouchesExactlyTheSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 0 << 1 << "r.........";
        QTest::newRow("middle") << 3 << 4 << "...rrrr...";
        QTest::newRow("last") << 9 << 1 << ".........r";
        QTest::newRow("all") << 0 << 10 << "rrrrrrrrrr";
        QTest::newRow("nothing selected") << 4 << 0 << "..........";
        // The text has no line ends, so positions are string indexes; a length of 50 from 8 is cut
        // to the 2 characters left.
        QTest::newRow("length cut at the end") << 8 << 50 << "........rr";
    }
    void colouringTouchesExactlyTheSelection()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        ui::RichTextBox box;
        box.setText(QStringLiteral("Hello worl"));
        box.select(start, length);
        box.setSelColour(Qt::red);
        QCOMPARE(colours(box), expected);
    }

    void selectionStaysWithoutTheFocus()
    {
        ui::RichTextBox box;
        box.setText(QStringLiteral("ab\r\ncd"));
        // Position 5 is d, the last character, since the line end takes positions 2 and 3.
        box.setSelStart(5);
        QCOMPARE(box.selStart(), 5);
        QCOMPARE(box.selLength(), 0);
        // Only one character remains after position 5, so 9 is cut to 1.
        box.setSelLength(9);
        QCOMPARE(box.selLength(), 1);
        // Without the focus the selection lives in the box's own state, not in the widget's text
        // cursor.
        QVERIFY(!box.textCursor().hasSelection());
    }

    void settingTextResetsColoursAndSelection()
    {
        ui::RichTextBox box;
        box.setText(QStringLiteral("abc"));
        box.select(0, 3);
        box.setSelColour(Qt::blue);
        // New text drops the earlier colouring and puts the selection at 0 with length 0.
        box.setText(QStringLiteral("xyz"));
        QCOMPARE(colours(box), QStringLiteral("..."));
        QCOMPARE(box.selStart(), 0);
        QCOMPARE(box.selLength(), 0);
    }

    void fontSizeAppliesToTheWholeText()
    {
        ui::RichTextBox box;
        box.setText(QStringLiteral("ab\r\ncd"));
        box.setFontSize(40);
        QCOMPARE(box.fontSize(), 40.0);
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            // Moving one character in makes charFormat read each block's first character.
            cursor.movePosition(QTextCursor::NextCharacter);
            QCOMPARE(cursor.charFormat().fontPointSize(), 40.0);
        }
    }

    void typedTextIsReadBackWithCrLf()
    {
        ui::RichTextBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The box needs the focus before key clicks reach it.
        box.takeFocus();
        QVERIFY(box.hasFocus());
        box.setText(QStringLiteral("ab"));
        // Start 2 is the end of ab, so the typed text goes after it.
        box.setSelStart(2);
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("cd"));
        QCOMPARE(box.text(), QStringLiteral("ab\r\ncd"));
        // The caret ends after c and d: a, b, two positions for the line end, c, d make 6.
        QCOMPARE(box.selStart(), 6);
    }

    // Text added at the end is addressed, coloured and read back as if it had been set whole,
    // line ends and cut long lines included.
    void addedTextIsAsSetText_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("added");
        QTest::newRow("lines") << QStringLiteral("天地\r\n玄") << QStringLiteral("黄\r\n宇宙");
        // A \r at the end of the first part and a \n at the start of the added part must make one
        // line end.
        QTest::newRow("a line end split between the two")
            << QStringLiteral("天地\r") << QStringLiteral("\n玄黄");
        // Long lines check that paragraph cuts give the same positions whether the text is set
        // whole or in two pieces.
        QTest::newRow("a long line") << QString(1700, u'a') << QString(1700, u'b');
        QTest::newRow("a long line of sentences")
            << QStringLiteral("天地玄黄，宇宙洪荒。").repeated(90)
            << QStringLiteral("日月盈昃，辰宿列张。").repeated(90);
    }
    void addedTextIsAsSetText()
    {
        QFETCH(QString, first);
        QFETCH(QString, added);
        const QString whole = first + added;
        ui::RichTextBox built;
        built.setText(first);
        built.appendText(added);
        ui::RichTextBox set;
        set.setText(whole);
        for (ui::RichTextBox* box : { &built, &set }) {
            QCOMPARE(box->text(), whole);
            // appendText leaves the selection start at the end of the text; setText leaves it at
            // 0.
            QCOMPARE(box->selStart(), box == &built ? int(whole.size()) : 0);
            // Every third character red, by text position, up to the last.
            for (int at = 0; at < whole.size(); at += 3) {
                // Positions of \r and \n are coloured too, though colours leaves them out.
                box->select(at, 1);
                box->setSelColour(Qt::red);
            }
        }
        QString expected;
        for (qsizetype at = 0; at < whole.size(); ++at) {
            if (whole[at] != u'\r' && whole[at] != u'\n')
                expected += at % 3 ? u'.' : u'r';
        }
        QCOMPARE(colours(built), expected);
        QCOMPARE(colours(set), expected);
    }

    // A line longer than a paragraph holds shows as several paragraphs, cut after a sentence
    // end near the limit where there is one; the text and its positions stay the line's.
    void longLinesShowAsParagraphs()
    {
        ui::RichTextBox box;
        const QString sentence = QStringLiteral("天地玄黄，宇宙洪荒。");
        const QString line = sentence.repeated(300); // 3,000 characters
        box.setText(line);
        // With no block longer than LongestParagraph, the line needs at least this many blocks.
        QVERIFY(box.document()->blockCount() >= line.size() / ui::ParagraphCuts::LongestParagraph);
        for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
            QVERIFY(block.text().size() <= ui::ParagraphCuts::LongestParagraph);
            // Every block but the last ends at a sentence end, since the line is made of whole
            // sentences.
            if (block.next().isValid())
                QVERIFY(block.text().endsWith(u'。'));
        }
        // text() gives back the line without the cuts.
        QCOMPARE(box.text(), line);
    }
};

QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
