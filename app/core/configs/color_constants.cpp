/*
 * Picks one of two ARGB values per colour by the current dark flag. Nothing is cached here, so a
 * caller that keeps a colour must ask again after a theme change.
 */
#include "core/configs/color_constants.h"

#include "core/configs/app_theme_mode.h"

namespace {

QColor pick(QRgb dark, QRgb light) {
    return QColor::fromRgba(AppThemeMode::instance().isDarkMode() ? dark : light);
}

} // namespace

QColor ColorConstants::colorPrimaryGreyText() {
    return pick(0xFFC5C5C5, 0xFF929495);
}
QColor ColorConstants::colorPrimaryBorder() {
    return pick(0xFF28282C, 0xFFEFEFEF);
}
QColor ColorConstants::colorPrimaryYellow() {
    return pick(0xFFFFC107, 0xFFFFC107);
}
QColor ColorConstants::colorSecondaryYellow() {
    return pick(0xFFF1DD9F, 0xFFFFF3CD);
}
QColor ColorConstants::labelMessage() {
    return pick(0xFFF1F1F1, 0xFFB3AEAE);
}
QColor ColorConstants::bubbleOppositeMessage() {
    // The leading byte is alpha, which fromRgba() keeps: 0x40 is 64 of 255, about a quarter opaque
    // in dark mode, while the light value is fully opaque.
    return pick(0x40CCCCCC, 0xFFEEEEEE);
}
QColor ColorConstants::bubbleUserMessage() {
    return pick(0xFFE47425, 0xFFFFCEAC);
}
QColor ColorConstants::disableTextColor() {
    return pick(0xFF6C6C6C, 0xFFBCBCBC);
}
QColor ColorConstants::colorToggleFalse() {
    return pick(0xFF777575, 0xFFEBEBEB);
}
