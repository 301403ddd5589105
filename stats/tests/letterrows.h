// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/reader.h"

#include <QStringList>

// Letters as a table writes them, separated by spaces: hand (L or R), letter, strokes, right,
// mean reaction time in ms (-1: never measured) and, where given, how many strokes were timed
// (else every stroke, when any was), as "La:10:9:300" or "La:10:9:300:1".
inline QList<record::LetterSummary> letters(const QString& table)
{
    QList<record::LetterSummary> all;
    for (const QString& entry : table.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList fields = entry.mid(2).split(u':');
        record::LetterSummary letter;
        letter.hand = entry[0] == u'L' ? chords::Hand::Left : chords::Hand::Right;
        letter.letter = entry[1];
        letter.strokes = fields[1].toLongLong();
        letter.right = fields[2].toLongLong();
        letter.meanReactionMs = fields[3].toDouble();
        letter.timedStrokes = fields.size() > 4 ? fields[4].toLongLong()
            : letter.meanReactionMs < 0         ? 0
                                                : letter.strokes;
        all.append(letter);
    }
    return all;
}
