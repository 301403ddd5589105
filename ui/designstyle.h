// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ui {

// The program's style as it is, but for the controls of a window whose design is scaled down
// (ui::Form::designScale): the marks of option and check boxes, the space beside them, the
// frames of boxes and the arrows of spin boxes shrink with the window's places and fonts, so that
// every caption and number still fits its box.
class DesignScaleStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    // The arrows of spin boxes and drop-downs, which the style makes as wide at any size,
    // narrowed as well.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget = nullptr) const override;

    // Puts it over the application's style, once: from the first window that is scaled down on.
    static void ensureInstalled();
};

} // namespace ui
