/*
 * Carries a theme's colours and its brightness flag as one plain value, readable from QML by role
 * name. It holds data only: choosing the colours, including the defaults for open roles, is left
 * to the code that fills it in.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The general colours and the colour scheme of one theme. A role that the theme leaves
// open carries the default chosen for that brightness (docs/decisions.md).
struct ThemeColors {
    // The meta-object exposes the members without making this a QObject, so values can be copied
    // freely but cannot notify. A new colour needs both a member below and a property line here,
    // or QML will not see it.
    Q_GADGET
    QML_VALUE_TYPE(themeColors)
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor)
    Q_PROPERTY(QColor primaryColorDark MEMBER primaryColorDark)
    Q_PROPERTY(QColor primaryColorLight MEMBER primaryColorLight)
    Q_PROPERTY(QColor canvasColor MEMBER canvasColor)
    Q_PROPERTY(QColor scaffoldBackgroundColor MEMBER scaffoldBackgroundColor)
    Q_PROPERTY(QColor cardColor MEMBER cardColor)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor)
    Q_PROPERTY(QColor focusColor MEMBER focusColor)
    Q_PROPERTY(QColor hoverColor MEMBER hoverColor)
    Q_PROPERTY(QColor highlightColor MEMBER highlightColor)
    Q_PROPERTY(QColor splashColor MEMBER splashColor)
    Q_PROPERTY(QColor unselectedWidgetColor MEMBER unselectedWidgetColor)
    Q_PROPERTY(QColor disabledColor MEMBER disabledColor)
    Q_PROPERTY(QColor hintColor MEMBER hintColor)
    Q_PROPERTY(QColor secondaryHeaderColor MEMBER secondaryHeaderColor)
    Q_PROPERTY(QColor shadowColor MEMBER shadowColor)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QColor primaryIconColor MEMBER primaryIconColor)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor secondary MEMBER secondary)
    Q_PROPERTY(QColor onSecondary MEMBER onSecondary)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor onError MEMBER onError)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
    Q_PROPERTY(QColor onSecondaryContainer MEMBER onSecondaryContainer)
    Q_PROPERTY(QColor surfaceContainer MEMBER surfaceContainer)
    Q_PROPERTY(QColor surfaceContainerHigh MEMBER surfaceContainerHigh)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor onBackground MEMBER onBackground)
public:
    // A default-constructed value reads as light, yet its colours are all invalid, because a
    // default QColor is invalid. Code that fills one in therefore has to set every role, not just
    // the flag.
    bool dark = false;
    // General colours.
    QColor primaryColor, primaryColorDark, primaryColorLight, canvasColor, scaffoldBackgroundColor,
        cardColor, dividerColor, focusColor, hoverColor, highlightColor, splashColor,
        unselectedWidgetColor, disabledColor, hintColor, secondaryHeaderColor, shadowColor,
        iconColor, primaryIconColor;
    // Colour scheme.
    QColor primary, onPrimary, secondary, onSecondary, error, onError, surface, onSurface,
        primaryContainer, onPrimaryContainer, onSecondaryContainer, surfaceContainer,
        surfaceContainerHigh, outline, background, onBackground;

    // Covers the flag and each colour, and new members join in automatically. QColor equality
    // includes alpha and the colour specification, so the same red stored once as RGB and once as
    // HSV counts as different.
    bool operator==(const ThemeColors&) const = default;
};
