// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line shows every word it has within its label: smaller, or on two lines, when the
// words are many, never cut at the label's edge.
#include "keypractice/window/verdictlabel.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QImage>
#include <QTest>

using namespace keypractice;

namespace {

// Each name between the plus signs becomes one key, its code taken from the name's first
// character: "W+E+J" gives the codes of W, E and J. An empty string gives an empty list because
// empty parts are skipped.
chords::KeyList keyList(const QString& text)
{
    chords::KeyList keys;
    for (const QString& name : text.split(u'+', Qt::SkipEmptyParts))
        keys.append(quint8(name[0].unicode()));
    return keys;
}

// The rectangle of the pixels drawn on a black label, the letters' softened edges included.
QRect inkOf(const QImage& image)
{
    // Starts as a null rectangle and is widened by each lit pixel, so a picture with nothing drawn
    // returns an empty rectangle.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 24)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

} // namespace

class TestVerdictLabel : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any row, so the substitutes are in place before the first label asks for
    // its font.
    void initTestCase() { ui::installFontSubstitutes(); }

    void everyWordShowsWithinTheLabel_data()
    {
        QTest::addColumn<bool>("overlap");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("struck");
        QTest::addColumn<bool>("twoLines");
        // The first two rows fit on one line. The last two carry enough missing and extra keys to
        // need two lines.
        QTest::newRow("a right stroke") << false << ""
                                        << ""
                                        << "W+E+J+K" << false;
        QTest::newRow("a key short") << false << "K"
                                     << ""
                                     << "W+E+J" << false;
        QTest::newRow("wrong every way at once") << true << "J+K"
                                                 << "A+S+D"
                                                 << "W+E+A+S+D" << true;
        QTest::newRow("ten keys") << true << "J+K"
                                  << "1+2+3+4+5+Q+R+T"
                                  << "1+2+3+4+5+Q+W+E+R+T" << true;
    }
    void everyWordShowsWithinTheLabel()
    {
        QFETCH(bool, overlap);
        QFETCH(QString, missing);
        QFETCH(QString, extra);
        QFETCH(QString, struck);
        VerdictLine line;
        line.judged = true;
        line.quality.overlap = overlap;
        line.quality.missing = keyList(missing);
        line.quality.extra = keyList(extra);
        // A spread of 126 ms against a 50 ms threshold means no row counts as struck together,
        // which adds to each row's words.
        line.quality.spreadMs = 126;
        line.struck = keyList(struck);
        line.togetherMs = 50;

        VerdictLabel label;
        label.setAutoFillBackground(true);
        // The black ground lets inkOf take anything brighter as drawn text.
        label.setPalette(QPalette(Qt::black));
        label.setFont(ui::kaiti(12, true));
        // As the run panel places it.
        label.resize(ui::twipsToPixels(5340), ui::twipsToPixels(435));
        label.setVerdict(line, Qt::yellow);
        QImage drawn(label.size(), QImage::Format_RGB32);
        label.render(&drawn);

        const QRect ink = inkOf(drawn);
        QVERIFY(!ink.isEmpty());
        // The contents rectangle is shrunk by one pixel at its right and bottom, so ink reaching
        // the last column or row fails. The message gives the text, the ink's place and size, and
        // the label's size.
        QVERIFY2(label.contentsRect().adjusted(0, 0, -1, -1).contains(ink),
            qPrintable(QStringLiteral("%1 drawn at %2,%3 %4×%5 in %6×%7")
                           .arg(label.text())
                           .arg(ink.x())
                           .arg(ink.y())
                           .arg(ink.width())
                           .arg(ink.height())
                           .arg(label.width())
                           .arg(label.height())));
        // Besides fitting, the font may shrink only so far: a 12 pt font must stay at 8.4 pt or
        // above.
        QTEST(label.fittedOnTwoLines(), "twoLines");
        // Small, but read at a glance.
        QVERIFY(label.fittedFont().pointSizeF() >= 0.7 * label.font().pointSizeF());
    }
};

// QTEST_MAIN rather than the GUI-less form, since widgets are made and rendered.
QTEST_MAIN(TestVerdictLabel)
#include "tst_verdictlabel.moc"
