/*
 * Joins the ColorConstants colours to the dark flag: the constructor links AppThemeMode's signal
 * to changed(), and the getters ask ColorConstants on each call. No colour is cached here, so a
 * binding that reads again after changed() gets whatever ColorConstants answers then.
 */
#include "core/configs/qml/color_constants_qml.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/color_constants.h"

ColorConstantsQml::ColorConstantsQml(QObject* parent)
    : QObject(parent) {
    // One signal is connected straight to the other, so no slot is needed. With `this` as
    // receiver, Qt drops the link when this object is destroyed.
    connect(&AppThemeMode::instance(), &AppThemeMode::darkModeChanged, this,
            &ColorConstantsQml::changed);
}

QColor ColorConstantsQml::colorPrimaryGreyText() const {
    return ColorConstants::colorPrimaryGreyText();
}
QColor ColorConstantsQml::colorPrimaryBorder() const {
    return ColorConstants::colorPrimaryBorder();
}
QColor ColorConstantsQml::colorPrimaryYellow() const {
    return ColorConstants::colorPrimaryYellow();
}
QColor ColorConstantsQml::colorSecondaryYellow() const {
    return ColorConstants::colorSecondaryYellow();
}
QColor ColorConstantsQml::labelMessage() const {
    return ColorConstants::labelMessage();
}
QColor ColorConstantsQml::bubbleOppositeMessage() const {
    return ColorConstants::bubbleOppositeMessage();
}
QColor ColorConstantsQml::bubbleUserMessage() const {
    return ColorConstants::bubbleUserMessage();
}
QColor ColorConstantsQml::disableTextColor() const {
    return ColorConstants::disableTextColor();
}
QColor ColorConstantsQml::colorToggleFalse() const {
    return ColorConstants::colorToggleFalse();
}
