/*
 * Carries the look of one theme's controls as a plain value that QML reads field by field. The
 * builders in app_theme_data.cpp start from the values both themes share and add their own, and
 * AppTheme hands out the result through its components property. The properties bind straight to
 * the fields and have no notify signals, so a theme switch reaches the screens through
 * AppTheme::changed(), for the value as a whole. A field also needs its Q_PROPERTY line, or QML
 * cannot see it.
 */
#pragma once

#include "core/configs/qml/text_style_spec.h"

// The component themes of one theme data: app bar, navigation, buttons, tables, tabs, cards,
// text fields, selection, menus, dialogs, sheets, drawer, divider, check box and radio.
// Button colours list their interaction states; the first matching state wins in the order
// disabled, dragged, focused, hovered, pressed, otherwise.
struct ComponentTheme {
    // Gives the struct a meta-object without making it a QObject, so it can still be copied and
    // compared as a value. The macro leaves the access at private, which is why `public:` is
    // needed before the fields even in a struct.
    Q_GADGET
    QML_VALUE_TYPE(componentTheme)
    Q_PROPERTY(QColor appBarBackground MEMBER appBarBackground)
    Q_PROPERTY(qreal appBarElevation MEMBER appBarElevation)
    Q_PROPERTY(QColor appBarShadow MEMBER appBarShadow)
    Q_PROPERTY(QColor appBarIcon MEMBER appBarIcon)
    Q_PROPERTY(bool appBarCenterTitle MEMBER appBarCenterTitle)
    Q_PROPERTY(TextStyleSpec appBarTitle MEMBER appBarTitle)
    Q_PROPERTY(TextStyleSpec appBarToolbarText MEMBER appBarToolbarText)
    Q_PROPERTY(bool statusBarDarkIcons MEMBER statusBarDarkIcons)
    Q_PROPERTY(QColor navigationBarColor MEMBER navigationBarColor)
    Q_PROPERTY(QColor bottomNavBackground MEMBER bottomNavBackground)
    Q_PROPERTY(qreal bottomNavElevation MEMBER bottomNavElevation)
    Q_PROPERTY(TextStyleSpec bottomNavLabel MEMBER bottomNavLabel)
    Q_PROPERTY(qreal buttonPaddingHorizontal MEMBER buttonPaddingHorizontal)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius)
    Q_PROPERTY(TextStyleSpec dataTableCell MEMBER dataTableCell)
    Q_PROPERTY(TextStyleSpec dataTableHeading MEMBER dataTableHeading)
    Q_PROPERTY(qreal dataTableDividerThickness MEMBER dataTableDividerThickness)
    Q_PROPERTY(QColor tabIndicator MEMBER tabIndicator)
    Q_PROPERTY(QColor tabLabel MEMBER tabLabel)
    Q_PROPERTY(TextStyleSpec tabSelectedLabel MEMBER tabSelectedLabel)
    Q_PROPERTY(TextStyleSpec tabUnselectedLabel MEMBER tabUnselectedLabel)
    Q_PROPERTY(QColor cardColor MEMBER cardColor)
    Q_PROPERTY(QColor cardShadow MEMBER cardShadow)
    Q_PROPERTY(QColor raisedBackground MEMBER raisedBackground)
    Q_PROPERTY(QColor raisedBackgroundDisabled MEMBER raisedBackgroundDisabled)
    Q_PROPERTY(QColor raisedForeground MEMBER raisedForeground)
    Q_PROPERTY(QColor raisedForegroundDisabled MEMBER raisedForegroundDisabled)
    Q_PROPERTY(QColor raisedOverlayFocused MEMBER raisedOverlayFocused)
    Q_PROPERTY(QColor raisedOverlayHovered MEMBER raisedOverlayHovered)
    Q_PROPERTY(QColor raisedOverlayPressed MEMBER raisedOverlayPressed)
    Q_PROPERTY(qreal raisedElevation MEMBER raisedElevation)
    Q_PROPERTY(qreal raisedElevationDisabled MEMBER raisedElevationDisabled)
    Q_PROPERTY(qreal raisedElevationDragged MEMBER raisedElevationDragged)
    Q_PROPERTY(qreal raisedElevationFocused MEMBER raisedElevationFocused)
    Q_PROPERTY(qreal raisedElevationHovered MEMBER raisedElevationHovered)
    Q_PROPERTY(qreal raisedElevationPressed MEMBER raisedElevationPressed)
    Q_PROPERTY(QColor raisedShadow MEMBER raisedShadow)
    Q_PROPERTY(qreal raisedMinWidth MEMBER raisedMinWidth)
    Q_PROPERTY(qreal raisedMinHeight MEMBER raisedMinHeight)
    Q_PROPERTY(qreal raisedRadius MEMBER raisedRadius)
    Q_PROPERTY(QColor outlinedBackground MEMBER outlinedBackground)
    Q_PROPERTY(QColor outlinedForeground MEMBER outlinedForeground)
    Q_PROPERTY(QColor outlinedForegroundDisabled MEMBER outlinedForegroundDisabled)
    Q_PROPERTY(QColor outlinedOverlayFocused MEMBER outlinedOverlayFocused)
    Q_PROPERTY(QColor outlinedOverlayHovered MEMBER outlinedOverlayHovered)
    Q_PROPERTY(QColor outlinedOverlayPressed MEMBER outlinedOverlayPressed)
    Q_PROPERTY(qreal outlinedElevation MEMBER outlinedElevation)
    Q_PROPERTY(QColor outlinedShadow MEMBER outlinedShadow)
    Q_PROPERTY(qreal outlinedMinWidth MEMBER outlinedMinWidth)
    Q_PROPERTY(qreal outlinedMinHeight MEMBER outlinedMinHeight)
    Q_PROPERTY(qreal outlinedRadius MEMBER outlinedRadius)
    Q_PROPERTY(QColor inputFill MEMBER inputFill)
    Q_PROPERTY(QColor inputHoverColor MEMBER inputHoverColor)
    Q_PROPERTY(TextStyleSpec inputHint MEMBER inputHint)
    Q_PROPERTY(TextStyleSpec inputHelper MEMBER inputHelper)
    Q_PROPERTY(bool inputLabelAlwaysFloating MEMBER inputLabelAlwaysFloating)
    Q_PROPERTY(qreal inputBorderRadius MEMBER inputBorderRadius)
    Q_PROPERTY(QColor inputBorder MEMBER inputBorder)
    Q_PROPERTY(qreal inputBorderWidth MEMBER inputBorderWidth)
    Q_PROPERTY(QColor inputEnabledBorder MEMBER inputEnabledBorder)
    Q_PROPERTY(qreal inputEnabledBorderWidth MEMBER inputEnabledBorderWidth)
    Q_PROPERTY(QColor inputErrorBorder MEMBER inputErrorBorder)
    Q_PROPERTY(qreal inputErrorBorderWidth MEMBER inputErrorBorderWidth)
    Q_PROPERTY(QColor cursorColor MEMBER cursorColor)
    Q_PROPERTY(QColor selectionColor MEMBER selectionColor)
    Q_PROPERTY(QColor selectionHandleColor MEMBER selectionHandleColor)
    Q_PROPERTY(QColor popupMenuColor MEMBER popupMenuColor)
    Q_PROPERTY(QColor dialogBackground MEMBER dialogBackground)
    Q_PROPERTY(qreal dialogRadius MEMBER dialogRadius)
    Q_PROPERTY(QColor bottomSheetBackground MEMBER bottomSheetBackground)
    Q_PROPERTY(qreal bottomSheetTopRadius MEMBER bottomSheetTopRadius)
    Q_PROPERTY(QColor drawerBackground MEMBER drawerBackground)
    Q_PROPERTY(QColor dividerColor MEMBER dividerColor)
    Q_PROPERTY(qreal dividerSpace MEMBER dividerSpace)
    Q_PROPERTY(qreal dividerThickness MEMBER dividerThickness)
    Q_PROPERTY(QColor checkBoxBorder MEMBER checkBoxBorder)
    Q_PROPERTY(qreal checkBoxBorderWidth MEMBER checkBoxBorderWidth)
    Q_PROPERTY(qreal checkBoxRadius MEMBER checkBoxRadius)
    Q_PROPERTY(QColor radioSelected MEMBER radioSelected)
    Q_PROPERTY(QColor radioUnselected MEMBER radioUnselected)
    Q_PROPERTY(QColor radioDisabled MEMBER radioDisabled)
public:
    // A QColor left unset is invalid. Numbers and flags have initialisers because they would
    // otherwise hold indeterminate values in a default-initialised object.
    QColor appBarBackground;
    qreal appBarElevation = 0;
    QColor appBarShadow;
    QColor appBarIcon;
    bool appBarCenterTitle = false;
    TextStyleSpec appBarTitle;
    TextStyleSpec appBarToolbarText;
    // True in the light theme, whose app bar is light, and false in the dark one.
    bool statusBarDarkIcons = false;
    QColor navigationBarColor;
    QColor bottomNavBackground;
    qreal bottomNavElevation = 0;
    TextStyleSpec bottomNavLabel;
    qreal buttonPaddingHorizontal = 0;
    // 2 in both themes, and separate from raisedRadius (10 light, 12 dark) and outlinedRadius (10
    // in both).
    qreal buttonRadius = 0;
    TextStyleSpec dataTableCell;
    TextStyleSpec dataTableHeading;
    // 0.3 in both themes: an integer type would cut it to 0.
    qreal dataTableDividerThickness = 0;
    QColor tabIndicator;
    // tabSelectedLabel carries a colour of its own. Both are set to the same value, so a change to
    // one usually calls for the other.
    QColor tabLabel;
    TextStyleSpec tabSelectedLabel;
    TextStyleSpec tabUnselectedLabel;
    QColor cardColor;
    QColor cardShadow;
    // The disabled colours replace the normal ones and are not laid over them, so each must work
    // alone on the surface behind the button.
    QColor raisedBackground;
    QColor raisedBackgroundDisabled;
    QColor raisedForeground;
    QColor raisedForegroundDisabled;
    // Overlays are translucent tints: in both themes focused and pressed use alpha 0x1A, 26 of 255
    // or about 10%, and hovered 0x14, 20 of 255 or about 8%. The disabled and dragged states have
    // no overlay field.
    QColor raisedOverlayFocused;
    QColor raisedOverlayHovered;
    QColor raisedOverlayPressed;
    // The value for the last case, when no listed state applies. By the order given above, a
    // button that is hovered and pressed at once takes the hovered elevation, 4, and not the
    // pressed one, 8.
    qreal raisedElevation = 0;
    qreal raisedElevationDisabled = 0;
    qreal raisedElevationDragged = 0;
    qreal raisedElevationFocused = 0;
    qreal raisedElevationHovered = 0;
    qreal raisedElevationPressed = 0;
    QColor raisedShadow;
    qreal raisedMinWidth = 0;
    qreal raisedMinHeight = 0;
    qreal raisedRadius = 0;
    // Fully transparent in both themes, unlike raisedBackground, which is opaque.
    QColor outlinedBackground;
    QColor outlinedForeground;
    QColor outlinedForegroundDisabled;
    QColor outlinedOverlayFocused;
    QColor outlinedOverlayHovered;
    QColor outlinedOverlayPressed;
    // A single elevation, 0 in both themes, where the raised button has six, one for each state.
    qreal outlinedElevation = 0;
    QColor outlinedShadow;
    qreal outlinedMinWidth = 0;
    qreal outlinedMinHeight = 0;
    qreal outlinedRadius = 0;
    QColor inputFill;
    QColor inputHoverColor;
    TextStyleSpec inputHint;
    TextStyleSpec inputHelper;
    bool inputLabelAlwaysFloating = false;
    // One radius serves the plain, enabled and error borders, which otherwise each have their own
    // colour and width.
    qreal inputBorderRadius = 0;
    QColor inputBorder;
    qreal inputBorderWidth = 0;
    QColor inputEnabledBorder;
    qreal inputEnabledBorderWidth = 0;
    QColor inputErrorBorder;
    qreal inputErrorBorderWidth = 0;
    QColor cursorColor;
    // Translucent in both themes: alpha 0x66, or 40%, in the light one and 0xB3, about 70%, in the
    // dark one.
    QColor selectionColor;
    QColor selectionHandleColor;
    QColor popupMenuColor;
    QColor dialogBackground;
    qreal dialogRadius = 0;
    QColor bottomSheetBackground;
    // Differs by theme, 20 in the light one and 16 in the dark one, while dialogRadius is 16 in
    // both.
    qreal bottomSheetTopRadius = 0;
    QColor drawerBackground;
    QColor dividerColor;
    // Set apart from the thickness: both themes use 0 here and 0.3 there.
    qreal dividerSpace = 0;
    qreal dividerThickness = 0;
    QColor checkBoxBorder;
    qreal checkBoxBorderWidth = 0;
    qreal checkBoxRadius = 0;
    // The same in both themes; the unselected and disabled colours are set by each theme.
    QColor radioSelected;
    QColor radioUnselected;
    QColor radioDisabled;

    // Compares every field, with exact equality for the numbers, and takes in new fields by
    // itself. C++20 derives != from it. TextStyleSpec must be comparable too, or this operator
    // would be deleted.
    bool operator==(const ComponentTheme&) const = default;
};
