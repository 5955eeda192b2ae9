/*
 * Builds the light and the dark ThemeData and hands each out as a const reference to a static
 * object. Each builder fills the general colours, takes the named palette from lightPalette() or
 * darkPalette(), derives the text theme from two colours, then lays its own component values over
 * the shared ones. Nothing here depends on which theme is in force: AppTheme makes that choice and
 * reads the result. Colours are written as 0xAARRGGBB, so the first two digits are the opacity.
 */
#include "core/configs/qml/app_theme_data.h"

namespace {

// fromRgba() keeps the alpha byte, which the QColor constructor taking a QRgb ignores. So
// 0x99000000 gives black at alpha 153 of 255, or 60%, where that constructor would give opaque
// black.
QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

// Takes the colour as a raw 0xAARRGGBB value and converts it here, so callers must not wrap it in
// argb() first.
TextStyleSpec style(qreal size, int weight, QRgb color, qreal letterSpacing = 0) {
    TextStyleSpec spec;
    spec.size = size;
    spec.weight = weight;
    spec.color = argb(color);
    spec.letterSpacing = letterSpacing;
    return spec;
}

// Sizes and weights are shared; the light theme writes every style in one colour, the dark
// one dims the display styles, the two larger headlines and body small.
TextThemeData textTheme(QRgb main, QRgb dimmed) {
    // `dimmed` reaches six of the fifteen styles and `main` the other nine. The letter spacing is
    // 0 throughout, whether passed or left to the default.
    TextThemeData t;
    t.displayLarge = style(96, 300, dimmed);
    t.displayMedium = style(60, 300, dimmed);
    t.displaySmall = style(48, 400, dimmed);
    t.headlineLarge = style(40, 400, dimmed);
    t.headlineMedium = style(34, 400, dimmed);
    t.headlineSmall = style(24, 400, main);
    t.titleLarge = style(20, 500, main);
    t.titleMedium = style(16, 400, main);
    t.titleSmall = style(14, 500, main);
    t.bodyLarge = style(16, 400, main);
    t.bodyMedium = style(14, 400, main);
    t.bodySmall = style(12, 400, dimmed);
    t.labelLarge = style(14, 500, main, 0);
    t.labelMedium = style(11, 400, main, 0);
    t.labelSmall = style(10, 400, main, 0);
    return t;
}

// What both themes share: classic button shape, sizes, radii and thicknesses.
ComponentTheme sharedComponents() {
    // Sets only the values on which the two themes agree. The rest stay at the ComponentTheme
    // defaults until a builder sets them, so a new field needs a value either here or in both
    // builders.
    ComponentTheme c;
    c.appBarElevation = 0;
    c.appBarShadow = argb(0xFF000000);
    c.appBarCenterTitle = true;
    c.navigationBarColor = argb(0xFF000000);
    c.bottomNavElevation = 0;
    c.buttonPaddingHorizontal = 16;
    c.buttonRadius = 2;
    c.dataTableDividerThickness = 0.3;
    c.tabIndicator = argb(0xFFE47425);
    c.tabLabel = argb(0xFFE47425);
    c.tabSelectedLabel = style(14, 700, 0xFFE47425);
    c.raisedBackground = argb(0xFFE47425);
    // These four elevations are common to both themes; the resting and the dragged ones differ and
    // are left to the builders.
    c.raisedElevationDisabled = 0;
    c.raisedElevationFocused = 4;
    c.raisedElevationHovered = 4;
    c.raisedElevationPressed = 8;
    c.raisedShadow = argb(0xFF000000);
    c.raisedMinWidth = 64;
    c.raisedMinHeight = 36;
    c.inputHelper = style(12, 400, 0xFFBCBCBC);
    c.inputLabelAlwaysFloating = true;
    c.inputBorderRadius = 8;
    c.inputErrorBorder = argb(0xFFDF4D4D);
    // The error border is 1 wide in both themes, while the ordinary border is 1 in the light theme
    // and 0.3 in the dark one.
    c.inputErrorBorderWidth = 1;
    c.dialogRadius = 16;
    c.dividerSpace = 0;
    c.dividerThickness = 0.3;
    c.checkBoxBorderWidth = 2;
    c.checkBoxRadius = 4;
    c.radioSelected = argb(0xFFE47425);
    return c;
}

ThemeData buildLight() {
    ThemeData t;
    // A reference into `t`: without the & the assignments below would fill a copy and be lost.
    ThemeColors& k = t.colors;
    k.dark = false;
    k.primaryColor = argb(0xFFE47425);
    k.primaryColorDark = argb(0xFF010000);
    k.primaryColorLight = argb(0xFFECEFF1);
    k.canvasColor = argb(0xFFFFFFFF);
    k.scaffoldBackgroundColor = argb(0xFFFFFFFF);
    k.cardColor = argb(0xFFFFFFFF);
    k.dividerColor = argb(0xFFE0DFDF);
    // Focus and hover are translucent black, which darkens whatever lies beneath: 0x1F is 31 of
    // 255, about 12%, and 0x0A is 10 of 255, about 4%.
    k.focusColor = argb(0x1F000000);
    k.hoverColor = argb(0x0A000000);
    k.highlightColor = argb(0xFFF0FAFF);
    k.splashColor = argb(0x66C8C8C8);
    k.unselectedWidgetColor = argb(0x8A000000);
    k.disabledColor = argb(0xFFF5F5F5);
    k.hintColor = argb(0x99000000);
    k.secondaryHeaderColor = argb(0xFF737373);
    k.shadowColor = argb(0xFF000000);
    k.iconColor = argb(0xFF163A50);
    k.primaryIconColor = argb(0xFFD5D4D4);
    k.primary = argb(0xFFE47425);
    k.onPrimary = argb(0xFFFFE8D8);
    k.secondary = argb(0xFFE47425);
    k.onSecondary = argb(0xFFFFFFFF);
    k.error = argb(0xFFDF4D4D);
    k.onError = argb(0xFF000000);
    k.surface = argb(0xFFFFFFFF);
    k.onSurface = argb(0xFFF1F9FF);
    k.primaryContainer = argb(0xFFF7F7FC);
    k.onPrimaryContainer = argb(0xFFEDEDED);
    k.onSecondaryContainer = argb(0xFFF8FBFB);
    k.surfaceContainer = argb(0xFFF1F1F1);
    k.surfaceContainerHigh = argb(0xFFFFFFFF);
    k.outline = argb(0xFFBABABD);
    k.background = argb(0xFFFFFFFF);
    k.onBackground = argb(0xFF000000);

    t.palette = lightPalette();
    // Both arguments are the same colour, so no style looks dimmed in this theme.
    t.textTheme = textTheme(0xFF163A50, 0xFF163A50);

    // The assignment yields t.components itself, so `c` refers to the theme's own member. It has
    // to come before the lines below: copying the shared set in later would put the fields they
    // set back to their defaults.
    ComponentTheme& c = t.components = sharedComponents();
    c.appBarBackground = argb(0xFFF7F7FC);
    c.appBarIcon = argb(0xFF163A50);
    c.appBarTitle = style(24, 400, 0xFF163A50);
    c.appBarToolbarText = style(14, 500, 0xFF163A50);
    c.statusBarDarkIcons = true;
    c.bottomNavBackground = argb(0xFFFFFFFF);
    c.bottomNavLabel = style(14, 500, 0xFFFFFFFF);
    c.dataTableCell = style(12, 400, 0xFF163A50);
    c.dataTableHeading = style(12, 700, 0xFF163A50);
    c.tabUnselectedLabel = style(14, 400, 0xFF163A50);
    c.cardColor = argb(0xFFFFFFFF);
    c.cardShadow = argb(0xFF000000);
    // A disabled raised button fades by alpha: its background is black at 0x1E, 30 of 255 or about
    // 12%, and its foreground black at 0x60, 96 of 255 or about 38%.
    c.raisedBackgroundDisabled = argb(0x1E000000);
    c.raisedForeground = argb(0xFFFAFAFB);
    c.raisedForegroundDisabled = argb(0x60000000);
    c.raisedOverlayFocused = argb(0x1A000000);
    c.raisedOverlayHovered = argb(0x14000000);
    c.raisedOverlayPressed = argb(0x1A000000);
    c.raisedElevation = 0;
    c.raisedElevationDragged = 0;
    c.raisedRadius = 10;
    // Alpha 0 leaves the button without a fill, so what lies behind it shows through.
    c.outlinedBackground = argb(0x00000000);
    c.outlinedForeground = argb(0xFFE47425);
    c.outlinedForegroundDisabled = argb(0x60000000);
    // The same alphas as the raised overlays, 0x1A and 0x14, but tinting with the button's own
    // foreground colour instead of black.
    c.outlinedOverlayFocused = argb(0x1AE47425);
    c.outlinedOverlayHovered = argb(0x14E47425);
    c.outlinedOverlayPressed = argb(0x1AE47425);
    c.outlinedElevation = 0;
    c.outlinedShadow = argb(0xFF000000);
    c.outlinedMinWidth = 64;
    c.outlinedMinHeight = 36;
    c.outlinedRadius = 10;
    c.inputFill = argb(0xFFFFFFFF);
    c.inputHoverColor = argb(0x00000000);
    c.inputHint = style(14, 400, 0xFFBCBCBC);
    c.inputBorder = argb(0xFFD4D5D6);
    c.inputBorderWidth = 1;
    c.inputEnabledBorder = argb(0xFFD4D5D6);
    c.inputEnabledBorderWidth = 1;
    c.cursorColor = argb(0xFFE47425);
    // The cursor's colour at 0x66, 102 of 255 or 40%; the handle below uses it opaque.
    c.selectionColor = argb(0x66E47425);
    c.selectionHandleColor = argb(0xFFE47425);
    c.popupMenuColor = argb(0xFFFFFFFF);
    c.dialogBackground = argb(0xFFFFFFFF);
    c.bottomSheetBackground = argb(0xFFFFFFFF);
    c.bottomSheetTopRadius = 20;
    c.drawerBackground = argb(0xFFFFFFFF);
    c.dividerColor = argb(0xFFD4D5D6);
    c.checkBoxBorder = argb(0xFFACAAAA);
    c.radioUnselected = argb(0xFF9E9E9E);
    c.radioDisabled = argb(0xFFE0E0E0);
    return t;
}

// Sets the same fields as buildLight(), in the same steps. A field added to one builder must be
// added to the other, or that theme shows the field's default.
ThemeData buildDark() {
    ThemeData t;
    ThemeColors& k = t.colors;
    k.dark = true;
    k.primaryColor = argb(0xFFE47425);
    k.primaryColorDark = argb(0xFFE47425);
    // A grey at 0x40, 64 of 255 or about 25%, which lightens a dark surface under it. The
    // highlight, splash and onPrimary colours repeat this value.
    k.primaryColorLight = argb(0x40CCCCCC);
    k.canvasColor = argb(0xFF141218);
    k.scaffoldBackgroundColor = argb(0xFF141218);
    k.cardColor = argb(0xFF363636);
    k.dividerColor = argb(0x99FFFFFF);
    // Focus and hover keep the light theme's alphas but use white, since black would hardly show
    // on dark surfaces.
    k.focusColor = argb(0x1FFFFFFF);
    k.hoverColor = argb(0x0AFFFFFF);
    k.highlightColor = argb(0x40CCCCCC);
    k.splashColor = argb(0x40CCCCCC);
    k.unselectedWidgetColor = argb(0xB3FFFFFF);
    k.disabledColor = argb(0x62777474);
    k.hintColor = argb(0x99FFFFFF);
    k.secondaryHeaderColor = argb(0xFF737373);
    k.shadowColor = argb(0xFF000000);
    k.iconColor = argb(0xFFCACACA);
    k.primaryIconColor = argb(0xFF666666);
    k.primary = argb(0xFFE47425);
    k.onPrimary = argb(0x40CCCCCC);
    k.secondary = argb(0xFFE47425);
    k.onSecondary = argb(0xFFFFFFFF);
    k.error = argb(0xFFCF6679);
    k.onError = argb(0xFF000000);
    k.surface = argb(0xFF2C2C2C);
    k.onSurface = argb(0xFF141218);
    k.primaryContainer = argb(0xFF1B1B1E);
    k.onPrimaryContainer = argb(0xFF323234);
    k.onSecondaryContainer = argb(0x1FFFFFFF);
    k.surfaceContainer = argb(0xFF505050);
    k.surfaceContainerHigh = argb(0xFF262525);
    k.outline = argb(0xB3FFFFFF);
    k.background = argb(0xFF121212);
    k.onBackground = argb(0xFFFFFFFF);

    t.palette = darkPalette();
    // The dimmed styles are white at 0xB3, 179 of 255 or about 70%; the others are opaque white.
    t.textTheme = textTheme(0xFFFFFFFF, 0xB3FFFFFF);

    ComponentTheme& c = t.components = sharedComponents();
    c.appBarBackground = argb(0xFF1B1B1E);
    c.appBarIcon = argb(0xFFCACACA);
    c.appBarTitle = style(24, 400, 0xFFFFFFFF);
    c.appBarToolbarText = style(14, 500, 0xFFFFFFFF);
    c.statusBarDarkIcons = false;
    c.bottomNavBackground = argb(0xFF1E1E1E);
    c.bottomNavLabel = style(14, 500, 0xFFFFFFFF);
    c.dataTableCell = style(12, 400, 0xFFFFFFFF);
    c.dataTableHeading = style(12, 700, 0xFFFFFFFF);
    c.tabUnselectedLabel = style(14, 400, 0xB3FFFFFF);
    c.cardColor = argb(0xFF363636);
    c.cardShadow = argb(0xFF000000);
    c.raisedBackgroundDisabled = argb(0x1EFFFFFF);
    c.raisedForeground = argb(0xFFFFFFFF);
    c.raisedForegroundDisabled = argb(0x60FFFFFF);
    c.raisedOverlayFocused = argb(0x1AFFFFFF);
    c.raisedOverlayHovered = argb(0x14FFFFFF);
    c.raisedOverlayPressed = argb(0x1AFFFFFF);
    // The button rests at 2 here and at 0 in the light theme. The shared values apply on top of
    // that: 4 for focus and hover, 8 for pressed, 0 for disabled.
    c.raisedElevation = 2;
    c.raisedElevationDragged = 2;
    c.raisedRadius = 12;
    // The dark theme leaves the outlined button open: the light one's look on dark.
    c.outlinedBackground = argb(0x00000000);
    c.outlinedForeground = argb(0xFFE47425);
    c.outlinedForegroundDisabled = argb(0x60FFFFFF);
    c.outlinedOverlayFocused = argb(0x1AE47425);
    c.outlinedOverlayHovered = argb(0x14E47425);
    c.outlinedOverlayPressed = argb(0x1AE47425);
    c.outlinedElevation = 0;
    c.outlinedShadow = argb(0xFF000000);
    c.outlinedMinWidth = 64;
    c.outlinedMinHeight = 36;
    c.outlinedRadius = 10;
    c.inputFill = argb(0xFF2D2D2F);
    c.inputHoverColor = argb(0x0AFFFFFF);
    c.inputHint = style(14, 400, 0x99FFFFFF);
    c.inputBorder = argb(0x99FFFFFF);
    // Thinner than one logical pixel, against 1 in the light theme. The enabled border has the
    // same width but a colour of its own.
    c.inputBorderWidth = 0.3;
    c.inputEnabledBorder = argb(0xFF9F9F9F);
    c.inputEnabledBorderWidth = 0.3;
    c.cursorColor = argb(0xFFE47425);
    c.selectionColor = argb(0xB3FFFFFF);
    c.selectionHandleColor = argb(0xB3FFFFFF);
    c.popupMenuColor = argb(0xFF424242);
    c.dialogBackground = argb(0xFF313133);
    c.bottomSheetBackground = argb(0xFF313133);
    c.bottomSheetTopRadius = 16;
    c.drawerBackground = argb(0xFF16161A);
    c.dividerColor = argb(0x99FFFFFF);
    c.checkBoxBorder = argb(0xFF787878);
    c.radioUnselected = argb(0xB3FFFFFF);
    c.radioDisabled = argb(0x62777474);
    return t;
}

} // namespace

// The static is built by the first call, and C++ makes any other thread that calls meanwhile wait
// for it. Callers may hold on to the reference, since the object is const and is never rebuilt.
const ThemeData& appLightTheme() {
    static const ThemeData theme = buildLight();
    return theme;
}

// Its own static, so the dark theme is not built until something asks for it.
const ThemeData& appDarkTheme() {
    static const ThemeData theme = buildDark();
    return theme;
}
