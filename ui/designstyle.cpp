// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designstyle.h"

#include "ui/twips.h"

#include <QApplication>
#include <QStyleFactory>

#include <cmath>

namespace ui {

namespace {

    // These metrics shrink with the design; every other metric keeps the base style's size.
    bool scalesWithDesign(QStyle::PixelMetric metric)
    {
        switch (metric) {
        case QStyle::PM_IndicatorWidth:
        case QStyle::PM_IndicatorHeight:
        case QStyle::PM_ExclusiveIndicatorWidth:
        case QStyle::PM_ExclusiveIndicatorHeight:
        case QStyle::PM_CheckBoxLabelSpacing:
        case QStyle::PM_RadioButtonLabelSpacing:
        case QStyle::PM_ButtonMargin:
        case QStyle::PM_DefaultFrameWidth:
        case QStyle::PM_ComboBoxFrameWidth:
        case QStyle::PM_SpinBoxFrameWidth:
        case QStyle::PM_ScrollBarExtent:
        case QStyle::PM_ScrollBarSliderMin: return true;
        default: return false;
        }
    }

} // namespace

// Metrics outside the list, and those of widgets at scale 1 or above, pass through. The others are
// scaled and rounded, but a positive one never falls to 0: 2 at scale 0.3 rounds 0.6 to 1, and 1
// at scale 0.4 rounds to 0 and is lifted to 1.
int DesignScaleStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    if (!widget || !scalesWithDesign(metric))
        return own;
    const double scale = designScaleOf(widget);
    if (scale >= 1.0)
        return own;
    return std::max(own > 0 ? 1 : 0, int(std::lround(own * scale)));
}

QRect DesignScaleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl part, const QWidget* widget) const
{
    const QRect own = QProxyStyle::subControlRect(control, option, part, widget);
    const double scale = widget ? designScaleOf(widget) : 1.0;
    if (scale >= 1.0 || (control != CC_SpinBox && control != CC_ComboBox))
        return own;
    // The arrows at the right narrowed, the field beside them widened by as much.
    const SubControl arrows = control == CC_SpinBox ? SC_SpinBoxUp : SC_ComboBoxArrow;
    const SubControl field = control == CC_SpinBox ? SC_SpinBoxEditField : SC_ComboBoxEditField;
    const QRect arrow = QProxyStyle::subControlRect(control, option, arrows, widget);
    // The field gains exactly the width the arrows lose, so the two still tile the control. A
    // 20-pixel arrow at scale 0.75 rounds to 15, a narrowing of 5.
    const int narrowing = arrow.width() - int(std::lround(arrow.width() * scale));
    if (part == field)
        return own.adjusted(0, 0, narrowing, 0);
    // For a spin box, both the up and the down button move their left edge right; other parts,
    // such as the frame, keep the base rectangle.
    if (part == arrows || part == SC_SpinBoxDown)
        return own.adjusted(narrowing, 0, 0, 0);
    return own;
}

// The cast makes repeated calls do nothing. The proxy wraps a fresh style made from the current
// one's name, because setStyle takes ownership of the proxy.
void DesignScaleStyle::ensureInstalled()
{
    if (qobject_cast<DesignScaleStyle*>(QApplication::style()))
        return;
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new DesignScaleStyle(base));
}

} // namespace ui
