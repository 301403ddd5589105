// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "record/recordfile.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace record {

// Brings the rows of a record of version 2 up to version 3, inside the caller's transaction, once
// the new columns are there: false, with the reason in `error`, when a statement fails.
//  - The time before the first stroke of every run, and before a stroke after a pause
//    (WaitRule), becomes a wait: no longer a reaction, and taken out of the letters' mean times.
//  - Each run gets its accuracy and speed as numbers: the window's labels where they held one
//    ("正确率: 95%", "当前速度: 73.96", "77.67"), else from its counts. A finished fixed-speed run
//    counts at most its items; a run that was closed or lost with the program gets its counts from
//    its strokes; a run is completed when it ended with every item done, an article run when its
//    last stroke typed the last piece and ended it there and then.
//  - An article stroke keeps only what it added to the input code, and is right only where the
//    window kept what it typed: a lone letter that the window dropped, or a chord that typed
//    nothing, is wrong (the days' counts of right strokes follow).
//  - An article stroke keeps the letters it counted for, as that version counted them; a key
//    practice stroke has them in its texts already.
// What the strokes before cannot tell is told as well as they allow: the input code before an
// article stroke is read from the codes around it, and a piece counts as typed where the input
// code stands whole in its hint.
[[nodiscard]] Written<> bringToVersion3(QSqlDatabase& db);

} // namespace record
