// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/testing/palettes.h"

#include <QStyle>
#include <QStyleFactory>

#include <array>
#include <memory>

namespace ui::testing {

namespace {

    // In the order of QPalette::ColorRole, WindowText to PlaceholderText, as qt6ct's
    // /usr/share/qt6ct/colors/darker.conf lists them.
    constexpr std::array<QRgb, 21> DarkerActive { 0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b,
        0xff302f2e, 0xff4a4947, 0xffffffff, 0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020,
        0xffe7e4e0, 0xff12608a, 0xfff9f9f9, 0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff,
        0xff3f3f36, 0xffffffff, 0x80ffffff };
    // Same role order as DarkerActive; used for the Disabled group.
    constexpr std::array<QRgb, 21> DarkerDisabled { 0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b,
        0xff302f2e, 0xff4a4947, 0xff808080, 0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020,
        0xffe7e4e0, 0xff12608a, 0xff808080, 0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff,
        0xff3f3f36, 0xffffffff, 0x80ffffff };

} // namespace

QPalette darkPalette()
{
    QPalette palette;
    // The index is taken as the role value itself, so both tables must follow
    // QPalette::ColorRole's order exactly.
    for (int role = 0; role < int(DarkerActive.size()); ++role) {
        // NoRole names no colour, so its slot in the table is never applied.
        if (role == QPalette::NoRole)
            continue;
        const auto which = QPalette::ColorRole(role);
        palette.setColor(QPalette::Active, which, QColor::fromRgba(DarkerActive[role]));
        // Inactive gets the Active colours, so a window keeps its look when it loses the focus.
        palette.setColor(QPalette::Inactive, which, QColor::fromRgba(DarkerActive[role]));
        palette.setColor(QPalette::Disabled, which, QColor::fromRgba(DarkerDisabled[role]));
    }
    return palette;
}

QPalette lightPalette()
{
    // A Fusion style made only to read its palette and freed on return, so the result does not
    // depend on the application's current style.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

} // namespace ui::testing
