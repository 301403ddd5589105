// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/vocabulary.h"

#include <array>
#include <utility>

namespace record {

namespace {

    // Each table pairs a kind with the text stored for it, and both lookups scan it in order. A
    // text must therefore appear once per table to read back as the kind that wrote it. The same
    // text may sit in different tables: "left" is both a hand and a hand mode.
    template <typename Kind, size_t N> using Names = std::array<std::pair<Kind, QStringView>, N>;

    constexpr Names<Window, 2> WindowNames { { { Window::KeyPractice, u"key" },
        { Window::Article, u"article" } } };
    constexpr Names<SourceKind, 5> SourceKindNames { { { SourceKind::Random, u"random" },
        { SourceKind::File, u"file" }, { SourceKind::Weak, u"weak" },
        { SourceKind::Article, u"article" }, { SourceKind::Course, u"course" } } };
    constexpr Names<chords::KeyMode, 3> KeyModeNames { { { chords::KeyMode::BothHands, u"both" },
        { chords::KeyMode::LeftHand, u"left" }, { chords::KeyMode::RightHand, u"right" } } };
    constexpr Names<chords::Hand, 2> HandNames { { { chords::Hand::Left, u"left" },
        { chords::Hand::Right, u"right" } } };
    constexpr Names<codetables::CodeKind, 3> CodeKindNames { {
        { codetables::CodeKind::Shuangpin, u"shuangpin" },
        { codetables::CodeKind::FiveStroke, u"fivestroke" },
        { codetables::CodeKind::English, u"english" },
    } };

    // The word of each shuangpin scheme is its row's of the schemes' table (schemes.json).
    constexpr auto SchemeNames = [] {
        // Built at compile time from the schemes' list, in its order, with one entry per scheme.
        // The loop overwrites every slot of the value-initialized array.
        Names<Scheme, codetables::ShuangpinSchemes.size()> names {};
        for (size_t i = 0; i < names.size(); ++i) {
            const Scheme scheme = codetables::ShuangpinSchemes.at(i);
            names.at(i) = { scheme, codetables::schemeRow(scheme).recordWord };
        }
        return names;
    }();
    constexpr Names<CheckKind, 2> CheckKindNames { { { CheckKind::Quick, u"quick" },
        { CheckKind::Full, u"full" } } };
    constexpr Names<CombinationState, 3> CombinationStateNames { {
        { CombinationState::Arrived, u"arrived" },
        { CombinationState::Lost, u"lost" },
        { CombinationState::Skipped, u"skipped" },
    } };

    // A kind with no entry gives a null QString, which the writer's text helper turns into empty
    // text.
    template <typename Kind, size_t N> QString nameOf(const Names<Kind, N>& names, Kind kind)
    {
        for (const auto& [each, name] : names) {
            if (each == kind)
                return name.toString();
        }
        return {};
    }

    // Matching is exact and the first match wins. A text that matches no entry gives none rather
    // than a default kind: an empty field, a word of a later version, or "Key" with a capital.
    template <typename Kind, size_t N>
    std::optional<Kind> kindNamed(const Names<Kind, N>& names, QStringView text)
    {
        for (const auto& [kind, name] : names) {
            if (name == text)
                return kind;
        }
        return std::nullopt;
    }

} // namespace

// Each overload picks its table by the argument's type. Scheme is codetables::ShuangpinScheme, so
// its overload serves that enum wherever record is included.
QString storedText(Window window) { return nameOf(WindowNames, window); }
QString storedText(SourceKind kind) { return nameOf(SourceKindNames, kind); }
QString storedText(chords::KeyMode hands) { return nameOf(KeyModeNames, hands); }
QString storedText(chords::Hand hand) { return nameOf(HandNames, hand); }
QString storedText(codetables::CodeKind kind) { return nameOf(CodeKindNames, kind); }
QString storedText(Scheme scheme) { return nameOf(SchemeNames, scheme); }
QString storedText(CheckKind kind) { return nameOf(CheckKindNames, kind); }
QString storedText(CombinationState state) { return nameOf(CombinationStateNames, state); }

// These are the specializations of the template the header only declares. A kind without one here
// compiles at its call but has no definition to link.
template <> std::optional<Window> fromStoredText<Window>(QStringView text)
{
    return kindNamed(WindowNames, text);
}
template <> std::optional<SourceKind> fromStoredText<SourceKind>(QStringView text)
{
    return kindNamed(SourceKindNames, text);
}
template <> std::optional<chords::KeyMode> fromStoredText<chords::KeyMode>(QStringView text)
{
    return kindNamed(KeyModeNames, text);
}
template <> std::optional<chords::Hand> fromStoredText<chords::Hand>(QStringView text)
{
    return kindNamed(HandNames, text);
}
template <>
std::optional<codetables::CodeKind> fromStoredText<codetables::CodeKind>(QStringView text)
{
    return kindNamed(CodeKindNames, text);
}
template <> std::optional<CheckKind> fromStoredText<CheckKind>(QStringView text)
{
    return kindNamed(CheckKindNames, text);
}
template <> std::optional<CombinationState> fromStoredText<CombinationState>(QStringView text)
{
    return kindNamed(CombinationStateNames, text);
}

// Reads back through the same compile-time table that storedText(Scheme) writes from, so each
// listed scheme round-trips.
template <> std::optional<Scheme> fromStoredText<Scheme>(QStringView text)
{
    return kindNamed(SchemeNames, text);
}

} // namespace record
