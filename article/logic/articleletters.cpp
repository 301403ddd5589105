// SPDX-License-Identifier: GPL-3.0-or-later
#include "article/logic/articleletters.h"

#include "platform/virtualkeys.h"

#include <QList>

namespace article {

namespace {

    QChar letterAt(const QString& text, qsizetype i)
    {
        // Past the end gives a null QChar; a space also counts as no letter, and letters are
        // compared lowercased.
        const QChar c = i < text.size() ? text[i].toLower() : QChar();
        return c == u' ' ? QChar() : c;
    }

    bool beginsACode(const QStringList& codes, const QString& input)
    {
        for (const QString& code : codes) {
            if (code.startsWith(input))
                return true;
        }
        return false;
    }

    bool edits(const chords::KeyList& struck)
    {
        return struck.contains(platform::vk::Escape) || struck.contains(platform::vk::Enter)
            || struck.contains(platform::vk::Backspace);
    }

    struct Continuations {
        QList<chords::KeyList> strokes;
        QList<std::pair<QChar, QChar>> letters; // left, right
        void add(const chords::ChordKeyboard& keyboard, QChar left, QChar right)
        {
            const chords::KeyList keys = chords::strokeKeys(keyboard, left, right);
            // Strokes with no keys or already listed are skipped, so strokes and letters stay
            // parallel and each stroke appears once.
            if (keys.isEmpty() || strokes.contains(keys))
                return;
            strokes.append(keys);
            letters.append({ left, right });
        }
    };

    Continuations continuations(
        const QStringList& codes, const QString& before, const chords::ChordKeyboard& keyboard)
    {
        Continuations found;
        const qsizetype at = before.size();
        for (const QString& code : codes) {
            // Only codes longer than the input so far and starting with it can continue it.
            if (code.size() <= at || !code.startsWith(before))
                continue;
            const QChar next = letterAt(code, at);
            // The next two letters, left then right: for code "kh" with nothing typed, left 'k'
            // and right 'h'.
            found.add(keyboard, next, letterAt(code, at + 1));
            // A lone letter is offered to either hand when something is already typed or the
            // letter ends the code: code "k" with nothing typed adds (k, null) and (null, k).
            if (at > 0 || code.size() == at + 1) {
                found.add(keyboard, next, {});
                found.add(keyboard, {}, next);
            }
        }
        return found;
    }

} // namespace

QStringList hintCodes(QStringView hint)
{
    QStringList codes;
    // Empty pieces between bars are skipped, so "|k|kh|" yields no empty code.
    for (const QStringView code : hint.split(u'|', Qt::SkipEmptyParts))
        codes.append(code.toString());
    return codes;
}

bool articleStrokeRight(const ChordCodes& chord)
{
    if (chord.pieceTyped)
        return true;
    // A single character after the chord is a lone letter that the window drops at once.
    const bool dropped = chord.after.size() == 1;
    const bool added = chord.after.size() > chord.before.size();
    // The chord must lengthen the code and leave a prefix of some code: "k" then "kh" against
    // codes k|kh is right.
    return added && !dropped && beginsACode(chord.codes, chord.after);
}

ArticleHeading articleHeading(const ChordCodes& chord, const chords::KeyList& struck, bool right,
    const chords::ChordKeyboard& keyboard)
{
    if (edits(struck))
        return {};
    const Continuations next = continuations(chord.codes, chord.before, keyboard);
    ArticleHeading heading;
    const qsizetype nearest = chords::nearestStroke(struck, next.strokes);
    // With no nearest stroke, both letters stay null.
    if (nearest >= 0)
        std::tie(heading.left, heading.right) = next.letters[nearest];
    heading.quality = chords::judgeStroke(struck, next.strokes, right, keyboard);
    return heading;
}

void addArticleLetters(record::StoredStroke& stroke, const ArticleHeading& heading,
    const QString& leftTyped, const QString& rightTyped, const chords::ChordKeyboard& keyboard)
{
    auto add = [&](chords::Hand hand, QChar expected, const QString& typed) {
        // A hand with no expected letter adds nothing to the stroke.
        if (!expected.isNull())
            stroke.letters.append(
                { hand, expected, letterAt(typed, 0), keyboard.keysFor(expected, hand) });
    };
    add(chords::Hand::Left, heading.left, leftTyped);
    add(chords::Hand::Right, heading.right, rightTyped);
    record::addQuality(stroke, heading.quality, keyboard);
}

qsizetype keptCode(QStringView before, QStringView after)
{
    // Counts the common prefix: "kh" and "ka" share 1.
    const qsizetype most = std::min(before.size(), after.size());
    qsizetype kept = 0;
    while (kept < most && before[kept] == after[kept])
        ++kept;
    return kept;
}

} // namespace article
