// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/keymodel.h"
#include "keypractice/logic/verdict.h"
#include "platform/rgb.h"

#include <QFlags>
#include <QString>

#include <array>

namespace keypractice {

// Twips width of the progress bar's track, lblBack.
inline constexpr int ProgressTrackWidth = 12735;

// A ring marker ShpPos: hidden, or around the key at keyIndex.
struct RingMark {
    bool visible = false;
    int keyIndex = -1;
    friend bool operator==(const RingMark&, const RingMark&) = default;
};

// What the key practice window shows of a practice run, under the names of its controls. The run
// decides it; the window mirrors it.
struct RunDisplay {
    // The run panel PicShow is shown, and the settings panel PicSet hidden.
    bool PicShow = false;

    QString lblAlph = QStringLiteral("A B");
    platform::Rgb lblAlphColour = platform::colours::Red;
    QString lblKeyPos = QStringLiteral("练习键位:");
    QString lblCharSum = QStringLiteral("字符总数:");
    QString lblSpeed = QStringLiteral("当前速度:");
    QString lblCharCur = QStringLiteral("当前字数:");
    QString lblRight = QStringLiteral("正确率");
    // The verdict on the last stroke as a chord, under the caption while 和击提示 is ticked.
    VerdictLine verdictLine;
    platform::Rgb verdictColour = platform::colours::Yellow;
    // The progress bar lblPos; its width in twips, never below 0.
    bool lblPosVisible = false;
    int lblPosWidth = 735;

    // Per key index: the key shows its down picture instead of its up picture.
    std::array<bool, chords::KeyCount> keyDown {};
    std::array<RingMark, 4> ShpPos {};

    // Settings the run reads.
    int OptSpeed = 0; // 0 free practice, 1 fixed speed
    std::array<platform::Rgb, 2> OptSpeedColour { platform::colours::Red,
        platform::colours::Black };
    bool cmbSpeedEnabled = false;
    int cmbSpeedIndex = -1;
    bool cmdShowEnabled = false;
    bool ChkShowPos = false;
    bool ChkVoice = false;
    bool ChkCircal = false;
    bool ChkCircalEnabled = false;
    // Coaching of the chord: the verdict line, the keys shown only after a wrong stroke, and the
    // widest spread in milliseconds of keys struck together.
    bool verdictShown = false;
    bool hintAfterMistake = false;
    int togetherMs = 50;
};

// Which parts of the display changed, for the window to show them again.
enum class DisplayPart : unsigned {
    Panels = 1 << 0,
    Caption = 1 << 1,
    Labels = 1 << 2, // the five text labels and the progress bar
    Rings = 1 << 3,
    Settings = 1 << 4,
};
Q_DECLARE_FLAGS(DisplayParts, DisplayPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayParts)

} // namespace keypractice
