// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QStringList>

namespace ui {

// Each design family gets substitutes that are tried in order when it is absent: two of the same
// style, then one shared fallback.
void installFontSubstitutes()
{
    const QString fallback = QStringLiteral("WenQuanYi Zen Hei");
    QFont::insertSubstitutions(QString::fromUtf16(Songti),
        QStringList {
            QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), fallback });
    QFont::insertSubstitutions(QString::fromUtf16(Kaiti),
        QStringList { QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"), fallback });
}

namespace {
    // The family is the one tried first; setPointSizeF keeps fractional sizes for scaled designs.
    QFont designFont(const char16_t* family, double points, bool bold)
    {
        QFont font(QString::fromUtf16(family));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }
}

QFont songti(double points, bool bold) { return designFont(Songti, points, bold); }

QFont kaiti(double points, bool bold) { return designFont(Kaiti, points, bold); }

QFont songtiLetters(double points)
{
    // Bold letters come first from a Latin serif family, with Songti behind it for the characters
    // that family lacks.
    QFont font = designFont(Songti, points, true);
    font.setFamilies({ QStringLiteral("DejaVu Serif"), QString::fromUtf16(Songti) });
    return font;
}

QFont songtiNames(double points)
{
    // Same order of families, with a condensed serif first and regular weight.
    QFont font = designFont(Songti, points, false);
    font.setFamilies({ QStringLiteral("DejaVu Serif Condensed"), QString::fromUtf16(Songti) });
    return font;
}

} // namespace ui
