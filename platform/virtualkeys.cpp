// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtualkeys.h"

#include <Qt>
#include <array>

namespace platform::vk {

namespace {

    // One pairing of an X keycode with a virtual key. Both fit in a byte, as every value in
    // Keycodes does.
    struct KeycodeRow {
        quint8 keycode;
        quint8 virtualKey;
    };

    // X keycodes of a PC keyboard (evdev + 8) and the Windows virtual key at the same position.
    // clang-format off
    constexpr KeycodeRow Keycodes[] = {
        { 9, Escape }, { 10, '1' }, { 11, '2' }, { 12, '3' }, { 13, '4' }, { 14, '5' }, { 15, '6' },
        { 16, '7' }, { 17, '8' }, { 18, '9' }, { 19, '0' }, { 20, Minus }, { 21, Equals },
        { 22, Backspace }, { 23, Tab }, { 24, 'Q' }, { 25, 'W' }, { 26, 'E' }, { 27, 'R' },
        { 28, 'T' }, { 29, 'Y' }, { 30, 'U' }, { 31, 'I' }, { 32, 'O' }, { 33, 'P' },
        { 34, LeftBracket }, { 35, RightBracket }, { 36, Enter }, { 37, Control }, { 38, 'A' },
        { 39, 'S' }, { 40, 'D' }, { 41, 'F' }, { 42, 'G' }, { 43, 'H' }, { 44, 'J' }, { 45, 'K' },
        { 46, 'L' }, { 47, Semicolon }, { 48, Apostrophe }, { 49, Grave }, { 50, Shift },
        { 51, Backslash }, { 52, 'Z' }, { 53, 'X' }, { 54, 'C' }, { 55, 'V' }, { 56, 'B' },
        { 57, 'N' }, { 58, 'M' }, { 59, Comma }, { 60, FullStop }, { 61, Slash }, { 62, Shift },
        { 63, 106 }, { 64, Alt }, { 65, Space }, { 66, CapsLock }, { 67, 112 }, { 68, 113 },
        { 69, 114 }, { 70, 115 }, { 71, 116 }, { 72, 117 }, { 73, 118 }, { 74, 119 }, { 75, 120 },
        { 76, 121 }, { 77, 144 }, { 78, 145 }, { 79, 103 }, { 80, 104 }, { 81, 105 }, { 82, 109 },
        { 83, 100 }, { 84, 101 }, { 85, 102 }, { 86, 107 }, { 87, 97 }, { 88, 98 }, { 89, 99 },
        { 90, 96 }, { 91, 110 }, { 94, 226 }, { 95, 122 }, { 96, 123 }, { 104, Enter },
        { 105, Control }, { 106, 111 }, { 107, 44 }, { 108, Alt }, { 110, 36 }, { 111, 38 },
        { 112, 33 }, { 113, 37 }, { 114, 39 }, { 115, 35 }, { 116, 40 }, { 117, 34 }, { 118, 45 },
        { 119, 46 }, { 127, 19 }, { 133, 91 }, { 134, 92 }, { 135, 93 },
    };
    // clang-format on

    constexpr std::array<quint8, 256> buildKeycodeTable()
    {
        // Value-initialized to zeros, so every keycode not in Keycodes maps to 0, the value the
        // tests expect for an unknown key.
        std::array<quint8, 256> table {};
        // A later row with the same keycode would overwrite an earlier one. The two Shift,
        // Control, Alt and Enter rows differ in keycode, so both sides are mapped.
        for (const auto& row : Keycodes)
            table[row.keycode] = row.virtualKey;
        return table;
    }

    // Computed at compile time, so each lookup is then a plain index.
    constexpr auto KeycodeTable = buildKeycodeTable();

} // namespace

int fromX11Keycode(quint32 keycode)
{
    // Keycodes of 256 or more would index past the table, so they give None; 300, for example,
    // gives 0 in the tests.
    return keycode < KeycodeTable.size() ? KeycodeTable[keycode] : None;
}

QString keyName(int virtualKey)
{
    // Letters and digits have virtual keys equal to their ASCII codes, so the name is that
    // character: 65 gives "A".
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return QString(QChar(virtualKey));
    switch (virtualKey) {
    case Backspace: return QStringLiteral("Backspace");
    case Tab: return QStringLiteral("Tab");
    case Enter: return QStringLiteral("Enter");
    case Shift: return QStringLiteral("Shift");
    case Control: return QStringLiteral("Ctrl");
    case Alt: return QStringLiteral("Alt");
    case CapsLock: return QStringLiteral("CapsLock");
    case Escape: return QStringLiteral("Esc");
    case Space: return QStringLiteral("Space");
    case Semicolon: return QStringLiteral(";");
    case Equals: return QStringLiteral("=");
    case Comma: return QStringLiteral(",");
    case Minus: return QStringLiteral("-");
    case FullStop: return QStringLiteral(".");
    case Slash: return QStringLiteral("/");
    case Grave: return QStringLiteral("`");
    case LeftBracket: return QStringLiteral("[");
    case Backslash: return QStringLiteral("\\");
    case RightBracket: return QStringLiteral("]");
    case Apostrophe: return QStringLiteral("'");
    // Any other key is named by its number, so 112 for F1 gives "#112".
    default: return QStringLiteral("#%1").arg(virtualKey);
    }
}

int fromQtKey(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt::Key_A..Key_Z are 65..90, as the virtual keys
    // Key_0..Key_9 are 48..57, the ASCII digits, which are also the digit virtual keys.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    // Qt numbers F1..F12 in a row, so each maps by its offset from 112: Key_F5 gives 112 + 4 =
    // 116. F13 and above fall through to None.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Space: return Space;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Control;
    case Qt::Key_Alt: return Alt;
    case Qt::Key_Return:
    // The main Return key and the keypad Enter share one virtual key, just as keycodes 36 and 104
    // do in the table.
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, so it is still the Tab key.
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_CapsLock: return CapsLock;
    case Qt::Key_Semicolon:
    // Each shifted symbol gives the same virtual key as the plain symbol paired with it, so a key
    // reads the same whether or not Shift was held.
    case Qt::Key_Colon: return Semicolon;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return Equals;
    case Qt::Key_Comma:
    case Qt::Key_Less: return Comma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return Minus;
    case Qt::Key_Period:
    case Qt::Key_Greater: return FullStop;
    case Qt::Key_Slash:
    case Qt::Key_Question: return Slash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return Grave;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return LeftBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return Backslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return RightBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return Apostrophe;
    // Shifted digit symbols map to their digit keys in the same way: Exclam gives '1' and
    // ParenRight gives '0'.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    // These numbers are the same ones the keycode table gives for keycodes 110 to 119, so a key
    // reached either way matches.
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Any other Qt key, Key_unknown among them, gives None.
    default: return None;
    }
}

} // namespace platform::vk
