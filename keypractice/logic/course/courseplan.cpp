// SPDX-License-Identifier: GPL-3.0-or-later
#include "keypractice/logic/course/courseplan.h"

#include "chords/keymodel.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace keypractice {

namespace {

    using chords::Hand;
    using chords::KeyMode;

    // New letters a letter lesson brings at most, and syllables, characters and words a lesson.
    constexpr qsizetype OwnKeysALesson = 4;
    constexpr qsizetype ChordsALesson = 3;
    constexpr qsizetype SyllablesALesson = 20;
    constexpr qsizetype CharactersALesson = 20;
    // Together with the lesson sizes above, these cap the units gathered; for example 20 × 2 gives
    // at most 40 characters over two lessons.
    constexpr int CharacterLessons = 2;
    constexpr qsizetype WordsALesson = 15;
    constexpr int WordLessons = 2;
    // Only stretches of two to LongestWord characters are matched against the word list; longer
    // words are never counted.
    constexpr int LongestWord = 4;

    // Where a key lies for the hand that strikes it: the row (home 0, above 1, below 2, the digits
    // 3) and how far the finger reaches from its place on the home row (the inner column, which the
    // index finger stretches to, counts as far as the little finger's).
    struct KeyReach {
        // Defaults to the digits row, the hardest rank.
        int row = 3;
        double reach = 0;
    };

    // The row is found from the index in KeyCodeList. The reach is measured from the hand's index
    // finger, column 4 on the left and column 7 on the right.
    KeyReach reachOf(int virtualKey, Hand hand)
    {
        const auto* found
            = std::find(chords::KeyCodeList.begin(), chords::KeyCodeList.end(), virtualKey);
        const int index = int(found - chords::KeyCodeList.begin());
        // The first index of each row of KeyCodeList: digits, above, home, below.
        constexpr std::array<int, 4> RowStarts { 0, 15, 28, 40 };
        constexpr std::array<int, 4> RowRanks { 3, 1, 0, 2 };
        int row = 3;
        // Walks down from the last row start to the first one not above the index. For example,
        // index 30 stops at start 28, the home row, which has rank 0 and column 2.
        while (row > 0 && index < RowStarts[size_t(row)])
            --row;
        const int column = index - RowStarts[size_t(row)];
        const int indexFinger = hand == Hand::Left ? 4 : 7;
        const int inner = hand == Hand::Left ? indexFinger + 1 : indexFinger - 1;
        // The inner column beside the index finger (5 for the left hand, 6 for the right) counts
        // 3.5. Any other column counts its distance, so column 2 with the left hand reaches 2.
        const double reach = column == inner ? 3.5 : std::abs(column - indexFinger);
        return { RowRanks[size_t(row)], reach };
    }

    // Sort key for a letter: its summed row ranks first, then its summed reach.
    struct Ranked {
        QChar letter;
        int rows = 0;
        double reach = 0;
    };

    // The letters a..z that this hand types with one key (byChord false) or with two keys (true),
    // easiest first. stable_sort keeps the alphabetical order among letters that tie.
    QList<QChar> lettersTyped(const chords::ChordKeyboard& keyboard, Hand hand, bool byChord)
    {
        QList<Ranked> ranked;
        for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
            const auto keys = keyboard.keysFor(QChar(letter), hand);
            // keys[0] of 0 means the hand cannot type the letter. A nonzero keys[1] marks a chord,
            // so only letters of the requested kind go on.
            if (keys[0] == 0 || (keys[1] != 0) != byChord)
                continue;
            Ranked entry { QChar(letter) };
            // Both keys of a chord add up. A chord of two home-row keys still ranks 0 by rows, but
            // its reach is the sum of both.
            for (quint8 key : keys) {
                if (key == 0)
                    continue;
                const KeyReach reach = reachOf(key, hand);
                entry.rows += reach.row;
                entry.reach += reach.reach;
            }
            ranked << entry;
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
            return std::tie(a.rows, a.reach) < std::tie(b.rows, b.reach);
        });
        QList<QChar> letters;
        for (const Ranked& entry : ranked)
            letters << entry.letter;
        return letters;
    }

    QString handName(Hand hand)
    {
        return hand == Hand::Left ? QStringLiteral("左手") : QStringLiteral("右手");
    }
    // Goes into the lesson keys, such as "own-left-1", while handName goes into the titles.
    QString handKey(Hand hand)
    {
        return hand == Hand::Left ? QStringLiteral("left") : QStringLiteral("right");
    }

    QStringList lettersText(const QList<QChar>& letters)
    {
        QStringList texts;
        for (QChar letter : letters)
            texts << QString(letter);
        return texts;
    }

    // Letter units carry no text of their own; the code is the letter itself.
    QList<CourseUnit> letterUnits(const QStringList& letters)
    {
        QList<CourseUnit> units;
        for (const QString& letter : letters)
            units << CourseUnit { letter, {} };
        return units;
    }

    // Lessons are built in order; each knows what the lessons of its kind before it taught.
    class PlanBuilder {
    public:
        // Holds a reference to sources, so they must outlive the builder. The scheme id is
        // computed once, for the lesson keys.
        explicit PlanBuilder(const CourseSources& sources)
            : m_sources(sources)
            , m_schemeId(codetables::schemeId(sources.scheme))
        {
        }

        // The order here fixes the lesson numbers. addCharacterLessons fills m_firstCodes, which
        // the word lessons and the last lesson's sentence read, so it must come before them.
        // Own-key letters come before chord letters, so chord lessons can review them.
        CoursePlan build()
        {
            m_plan.scheme = m_sources.scheme;
            addLetterLessons(Hand::Left, false);
            addLetterLessons(Hand::Right, false);
            addLetterLessons(Hand::Left, true);
            addLetterLessons(Hand::Right, true);
            addBothHandsLessons();
            addSyllableLessons();
            addCharacterLessons();
            addWordLessons();
            addArticleLesson();
            addOtherProgramsLesson();
            return m_plan;
        }

    private:
        // Numbers lessons from 1 in the order they are added. The returned reference points into
        // m_plan.lessons and may not survive the next append. Every caller finishes with it before
        // adding again.
        Lesson& add(LessonKind kind, KeyMode hands, const QString& key, const QString& title,
            LessonGoal goal)
        {
            Lesson lesson;
            lesson.number = int(m_plan.lessons.size()) + 1;
            lesson.kind = kind;
            lesson.hands = hands;
            lesson.key = key;
            lesson.title = title;
            lesson.goal = goal;
            m_plan.lessons << lesson;
            return m_plan.lessons.last();
        }

        // Cuts the hand's letters into lessons of `size`; for example 10 one-key letters make
        // lessons of 4, 4 and 2. Each lesson reviews every letter taught to that hand before it,
        // including own-key letters in the chord lessons.
        void addLetterLessons(Hand hand, bool byChord)
        {
            const chords::ChordKeyboard& keyboard = m_sources.keyboard;
            const QList<QChar> letters
                = byChord ? chordLetters(keyboard, hand) : ownLetters(keyboard, hand);
            const qsizetype size = byChord ? ChordsALesson : OwnKeysALesson;
            // Shared by both calls for this hand, so the chord lessons inherit the own-key letters
            // as review.
            QStringList& taught = m_letters[size_t(hand)];
            int part = 0;
            for (qsizetype first = 0; first < letters.size(); first += size) {
                // mid() past the end gives the shorter remainder for the last lesson.
                const QStringList fresh = lettersText(letters.mid(first, size));
                const QString kindName = byChord ? QStringLiteral("和击") : QStringLiteral("本键");
                Lesson& lesson = add(byChord ? LessonKind::Chords : LessonKind::OwnKeys,
                    hand == Hand::Left ? KeyMode::LeftHand : KeyMode::RightHand,
                    (byChord ? QStringLiteral("chords-") : QStringLiteral("own-")) + handKey(hand)
                        + u'-' + QString::number(++part),
                    handName(hand) + kindName + u':' + fresh.join(u' '),
                    byChord ? LessonGoal { 90, 20 } : LessonGoal { 90, 30 });
                lesson.newUnits = fresh;
                lesson.units = letterUnits(fresh);
                lesson.reviewUnits = letterUnits(taught);
                taught << fresh;
            }
        }

        // Four lessons. Each has a unit for every pair of one left letter and one right letter;
        // for example 8 left and 8 right own letters make 64 two-letter units.
        void addBothHandsLessons()
        {
            const chords::ChordKeyboard& keyboard = m_sources.keyboard;
            const QList<QChar> leftOwn = ownLetters(keyboard, Hand::Left);
            const QList<QChar> rightOwn = ownLetters(keyboard, Hand::Right);
            const QList<QChar> leftChords = chordLetters(keyboard, Hand::Left);
            const QList<QChar> rightChords = chordLetters(keyboard, Hand::Right);
            const QList<QChar> leftAll = leftOwn + leftChords;
            const QList<QChar> rightAll = rightOwn + rightChords;
            // The references point at the lists above, which live until this function returns.
            struct Pairing {
                QString title;
                const QList<QChar>& left;
                const QList<QChar>& right;
            };
            const Pairing pairings[] = {
                { QStringLiteral("双手齐打:两手本键"), leftOwn, rightOwn },
                { QStringLiteral("双手齐打:左手和击"), leftChords, rightOwn },
                { QStringLiteral("双手齐打:右手和击"), leftOwn, rightChords },
                { QStringLiteral("双手齐打:全部字母"), leftAll, rightAll },
            };
            int part = 0;
            for (const Pairing& pairing : pairings) {
                Lesson& lesson = add(LessonKind::BothHands, KeyMode::BothHands,
                    QStringLiteral("both-") + QString::number(++part), pairing.title, { 90, 15 });
                for (QChar left : pairing.left) {
                    for (QChar right : pairing.right)
                        lesson.units << CourseUnit { QString(left) + right, {} };
                }
            }
        }

        // A code of two letters that the left hand and then the right hand can type.
        [[nodiscard]] bool typeable(const QString& code) const
        {
            // Odd or empty codes fail. Letters at even positions must be typeable by the left hand
            // and those at odd positions by the right; for example "ab" needs a on the left and b
            // on the right.
            if (code.size() % 2 != 0 || code.isEmpty())
                return false;
            for (qsizetype i = 0; i < code.size(); ++i) {
                const Hand hand = i % 2 == 0 ? Hand::Left : Hand::Right;
                if (m_sources.keyboard.keysFor(code[i], hand)[0] == 0)
                    return false;
            }
            return true;
        }

        // Each code of the scheme's table is a syllable; the characters that read it, weighted by
        // how frequent the table says they are, make it frequent.
        void addSyllableLessons()
        {
            struct Syllable {
                QString code;
                QString text;
                double weight = 0;
                qsizetype order = 0;
            };
            QHash<QString, Syllable> syllables;
            const auto& characters = m_sources.characters;
            for (qsizetype rank = 0; rank < characters.size(); ++rank) {
                const auto& [text, codes] = characters[rank];
                for (qsizetype reading = 0; reading < codes.size(); ++reading) {
                    const QString& code = codes[reading];
                    if (code.size() != 2 || !typeable(code))
                        continue;
                    // A new entry is built empty, so an empty code marks it. order reads the size
                    // after the insertion, so the first code met gets 1 and ties keep first-seen
                    // order.
                    Syllable& syllable = syllables[code];
                    if (syllable.code.isEmpty())
                        syllable = { code, {}, 0, syllables.size() };
                    // The display text is the first character that has this code as its first
                    // reading.
                    if (syllable.text.isEmpty() && reading == 0)
                        syllable.text = text;
                    syllable.weight += (reading == 0 ? 1.0 : 0.3) / double(rank + 20);
                }
            }
            QList<Syllable> ordered = syllables.values();
            // Heavier first. Equal weights fall back to first-seen order, because QHash::values()
            // comes in no fixed order.
            std::sort(ordered.begin(), ordered.end(), [](const Syllable& a, const Syllable& b) {
                return a.weight != b.weight ? a.weight > b.weight : a.order < b.order;
            });
            for (Syllable& syllable : ordered) {
                // A code that no character reads first takes the earliest character that has it
                // among any of its readings.
                if (syllable.text.isEmpty())
                    syllable.text = firstReading(syllable.code);
            }
            QList<CourseUnit> taught;
            int part = 0;
            // 20 syllables a lesson; for example 45 syllables make 20, 20 and 5. Each lesson
            // reviews the units of all earlier syllable lessons.
            for (qsizetype first = 0; first < ordered.size(); first += SyllablesALesson) {
                ++part;
                Lesson& lesson = add(LessonKind::Syllables, KeyMode::BothHands,
                    QStringLiteral("syllables-%1-%2").arg(m_schemeId).arg(part),
                    QStringLiteral("%1音节 %2")
                        .arg(codetables::schemeName(m_sources.scheme))
                        .arg(part),
                    { 90, 15 });
                for (const Syllable& syllable : ordered.mid(first, SyllablesALesson)) {
                    lesson.newUnits << syllable.code;
                    lesson.units << CourseUnit { syllable.code, syllable.text };
                }
                lesson.reviewUnits = taught;
                taught << lesson.units;
            }
        }

        // Some character that reads the code at all, for a syllable no character reads first.
        [[nodiscard]] QString firstReading(const QString& code) const
        {
            for (const auto& [text, codes] : m_sources.characters) {
                if (codes.contains(code))
                    return text;
            }
            return {};
        }

        // The code of a character or word: each character's most frequent reading.
        [[nodiscard]] QString codeOf(const QString& text) const
        {
            // Joins each character's first code, so a word whose characters read "ab" and "cd"
            // gives "abcd". One character with no code, or an untypeable one, empties the whole
            // result, which callers take as a skip.
            QString code;
            for (QChar character : text) {
                const auto found = m_firstCodes.constFind(character);
                if (found == m_firstCodes.cend() || !typeable(*found))
                    return {};
                code += *found;
            }
            return code;
        }

        void indexFirstCodes()
        {
            // Only single-character rows count. The earliest row for a character wins, and it
            // keeps that row's first code.
            for (const auto& [text, codes] : m_sources.characters) {
                if (text.size() == 1 && !codes.isEmpty() && !m_firstCodes.contains(text[0]))
                    m_firstCodes.insert(text[0], codes.first());
            }
        }

        // Characters or words of the articles by how often they stand there, the most frequent
        // first, those that occur once left out.
        static QStringList byFrequency(const QHash<QString, int>& counts)
        {
            // Ties are ordered by text, so the order is fixed even though the hash has none.
            QList<std::pair<QString, int>> ordered;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > 1)
                    ordered << std::pair(it.key(), it.value());
            }
            std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
                return a.second != b.second ? a.second > b.second : a.first < b.first;
            });
            QStringList texts;
            for (const auto& entry : ordered)
                texts << entry.first;
            return texts;
        }

        // Takes texts in order until aLesson × lessons units are gathered. Texts without a code
        // are skipped and use up no place. The units are then split into lessons that review all
        // the earlier ones.
        void addTextLessons(LessonKind kind, const QString& name, const QStringList& texts,
            qsizetype aLesson, int lessons)
        {
            QList<CourseUnit> units;
            for (const QString& text : texts) {
                if (units.size() >= aLesson * lessons)
                    break;
                if (const QString code = codeOf(text); !code.isEmpty())
                    units << CourseUnit { code, text };
            }
            QList<CourseUnit> taught;
            int part = 0;
            for (qsizetype first = 0; first < units.size(); first += aLesson) {
                ++part;
                const QString kindKey = kind == LessonKind::Characters
                    ? QStringLiteral("characters")
                    : QStringLiteral("words");
                Lesson& lesson = add(kind, KeyMode::BothHands,
                    QStringLiteral("%1-%2-%3").arg(kindKey, m_schemeId).arg(part),
                    QStringLiteral("%1 %2").arg(name).arg(part), { 90, 15 });
                lesson.units = units.mid(first, aLesson);
                lesson.reviewUnits = taught;
                taught << lesson.units;
            }
        }

        // Must run first, since both the counting below and codeOf() read m_firstCodes.
        void addCharacterLessons()
        {
            indexFirstCodes();
            QHash<QString, int> counts;
            for (const auto& [name, text] : m_sources.articles) {
                for (QChar character : text) {
                    // Only characters that have a first code are counted, across every article.
                    if (m_firstCodes.contains(character))
                        ++counts[QString(character)];
                }
            }
            addTextLessons(LessonKind::Characters, QStringLiteral("常用字"), byFrequency(counts),
                CharactersALesson, CharacterLessons);
        }

        void addWordLessons()
        {
            QSet<QString> known;
            for (const QString& word : m_sources.words) {
                if (word.size() >= 2 && word.size() <= LongestWord)
                    known.insert(word);
            }
            QHash<QString, int> counts;
            for (const auto& [name, text] : m_sources.articles) {
                // Every stretch of 2 to LongestWord characters at each position is tried, so
                // overlapping words all count.
                for (qsizetype at = 0; at + 1 < text.size(); ++at) {
                    for (int length = 2; length <= LongestWord && at + length <= text.size();
                         ++length) {
                        const QString candidate = text.mid(at, length);
                        if (known.contains(candidate))
                            ++counts[candidate];
                    }
                }
            }
            addTextLessons(LessonKind::Words, QStringLiteral("常用词"), byFrequency(counts),
                WordsALesson, WordLessons);
        }

        void addArticleLesson()
        {
            const auto& articles = m_sources.articles;
            // Picks the article with the shortest text; on a tie, the first one wins. With no
            // articles, no article lesson is added.
            const auto shortest = std::min_element(articles.cbegin(), articles.cend(),
                [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
            if (shortest == articles.cend())
                return;
            QString title = shortest->first;
            // Removes every ".txt" in the name, in any case, for the title only; lesson.article
            // keeps the full name.
            title.remove(QStringLiteral(".txt"), Qt::CaseInsensitive);
            Lesson& lesson = add(LessonKind::Article, KeyMode::BothHands,
                QStringLiteral("article-") + m_schemeId, QStringLiteral("短文:") + title,
                { 90, 10 });
            lesson.article = shortest->first;
        }

        void addOtherProgramsLesson()
        {
            // A perMinute of 0 makes goalText() show the one-sentence goal instead of figures.
            Lesson& lesson = add(LessonKind::OtherPrograms, KeyMode::BothHands,
                QStringLiteral("elsewhere"), QStringLiteral("在其他程序中使用双打"), { 100, 0 });
            lesson.sentence = firstSentence();
        }

        // The first stretch of the course's article between two marks that its characters fill
        // with four to ten characters the table types: a sentence the learner has typed before.
        [[nodiscard]] QString firstSentence() const
        {
            // When articles exist, the last lesson here is the one addArticleLesson just added,
            // and its article is read.
            const Lesson* article = m_plan.lessons.isEmpty() ? nullptr : &m_plan.lessons.last();
            QString text;
            for (const auto& [name, body] : m_sources.articles) {
                if (article && name == article->article)
                    text = body;
            }
            QString sentence;
            // The added '.' lets a run that reaches the end of the text be judged like the others.
            // A run of typeable characters between breaks is kept only with 4 to 10 characters; a
            // run of 12 is dropped.
            for (QChar character : text + u'.') {
                if (m_firstCodes.contains(character) && !codeOf(QString(character)).isEmpty()) {
                    sentence += character;
                    continue;
                }
                if (sentence.size() >= 4 && sentence.size() <= 10)
                    return sentence;
                sentence.clear();
            }
            // Fallback sentence when no run fits, or when there is no article.
            return QStringLiteral("我在用双打输入法");
        }

        const CourseSources& m_sources;
        QString m_schemeId;
        CoursePlan m_plan;
        // Letters taught so far, one list per hand.
        std::array<QStringList, chords::Hands> m_letters;
        // Empty until addCharacterLessons fills it. Before that, codeOf() finds no codes.
        QHash<QChar, QString> m_firstCodes;
    };

} // namespace

// Looks a lesson up by its key, giving nullptr when none matches. The pointer points into lessons.
const Lesson* CoursePlan::lesson(const QString& key) const
{
    const auto found = std::find_if(
        lessons.cbegin(), lessons.cend(), [&key](const Lesson& l) { return l.key == key; });
    return found == lessons.cend() ? nullptr : &*found;
}

// The builder lives only for this call, so sources need only outlive the call itself.
CoursePlan buildCoursePlan(const CourseSources& sources) { return PlanBuilder(sources).build(); }

QList<QChar> ownLetters(const chords::ChordKeyboard& keyboard, Hand hand)
{
    return lettersTyped(keyboard, hand, false);
}

QList<QChar> chordLetters(const chords::ChordKeyboard& keyboard, Hand hand)
{
    return lettersTyped(keyboard, hand, true);
}

QString handsText(KeyMode hands)
{
    switch (hands) {
    case KeyMode::LeftHand: return QStringLiteral("左");
    case KeyMode::RightHand: return QStringLiteral("右");
    case KeyMode::BothHands: break;
    }
    return QStringLiteral("双");
}

QString goalText(const LessonGoal& goal)
{
    if (goal.perMinute <= 0)
        return QStringLiteral("打出一句话");
    // For example { 90, 30 } reads "正确率≥90% 速度≥30/分".
    return QStringLiteral("正确率≥%1% 速度≥%2/分").arg(goal.accuracy).arg(goal.perMinute);
}

QString planText(const CoursePlan& plan)
{
    QString text;
    for (const Lesson& lesson : plan.lessons) {
        // One tab-separated line per lesson: number, title, hands, new units joined by spaces, and
        // goal. The multi-argument arg() fills %2 to %5 in one pass.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(lesson.number)
                    .arg(lesson.title, handsText(lesson.hands), lesson.newUnits.join(u' '),
                        goalText(lesson.goal));
    }
    return text;
}

QStringList strokesOf(const CourseUnit& unit, KeyMode hands)
{
    // A both-hands stroke is two letters, left then right, and a one-hand stroke is one. For
    // example, code "abcd" gives "ab" and "cd", or four strokes for one hand. An odd length leaves
    // a last stroke of one letter.
    const qsizetype step = hands == KeyMode::BothHands ? 2 : 1;
    QStringList strokes;
    for (qsizetype at = 0; at < unit.code.size(); at += step)
        strokes << unit.code.mid(at, step);
    return strokes;
}

} // namespace keypractice
