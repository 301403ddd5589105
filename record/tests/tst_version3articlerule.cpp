// SPDX-License-Identifier: GPL-3.0-or-later
// The article rule that brings strokes of version 2 up to version 3 as records of version 2
// counted them: the next two letters only, and every chord a stroke to measure, Esc too.
#include "record/internal/version3articlerule.h"

#include "platform/virtualkeys.h"

#include <QTest>

using namespace record::version3;

namespace {

const chords::ChordKeyboard Keyboard = chords::ChordKeyboard::withPunctuationKeys();

chords::KeyList strokeOf(char left, char right)
{
    return chords::strokeKeys(
        Keyboard, left == ' ' ? QChar() : QChar(left), right == ' ' ? QChar() : QChar(right));
}

} // namespace

class TestVersion3ArticleRule : public QObject {
    Q_OBJECT
private slots:
    // The letters each hand was to type ('-' none, left then right), the keys left out and the
    // stroke meant when the chord was wrong.
    void theStrokeMeant_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<chords::KeyList>("struck");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("intended");
        QTest::newRow("both letters in one chord") << "|vs|" << strokeOf('v', 's') << true << "vs"
                                                   << ""
                                                   << "";
        QTest::newRow("a capital with the right hand's own key: the left hand's chord left out")
            << "|H|" << chords::KeyList { 'H' } << true << "h-"
            << "C+X"
            << "";
        QTest::newRow("a lone first letter") << "|ud|" << strokeOf('u', ' ') << false << "ud"
                                             << "O+U"
                                             << "F+E+O+U";
        // Esc struck for O+U: the right hand left its chord out and struck another key.
        QTest::newRow("Esc is a stroke")
            << "|ud|" << chords::KeyList { platform::vk::Escape } << true << "ud"
            << "F+E+O+U"
            << "";
    }
    void theStrokeMeant()
    {
        QFETCH(QString, hint);
        QFETCH(chords::KeyList, struck);
        QFETCH(bool, right);
        QFETCH(QString, letters);
        QFETCH(QString, missing);
        QFETCH(QString, intended);
        const ArticleHeading heading
            = articleHeading({ hintCodes(hint), {}, {}, false }, struck, right, Keyboard);
        QString found;
        found += heading.left.isNull() ? QChar(u'-') : heading.left;
        found += heading.right.isNull() ? QChar(u'-') : heading.right;
        QCOMPARE(found, letters);
        QCOMPARE(chords::keysText(heading.quality.missing), missing);
        QCOMPARE(chords::keysText(heading.quality.intended), intended);
    }
};

QTEST_GUILESS_MAIN(TestVersion3ArticleRule)
#include "tst_version3articlerule.moc"
