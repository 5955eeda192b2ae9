/*
 * Supplies text styles to C++ and QML from one shared object. Each style is built on its first
 * call and kept for the process, so the layout scale must be settled before a style is first asked
 * for. Callers receive copies, and changing one leaves the kept style as it was.
 */
#include "core/configs/qml/app_text_styles.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/layout_scale.h"

#include <QJSEngine>

namespace {

// Multiplies the nominal size by the font factor: 14 at a factor of 1.5 gives 21. A style that
// passes no colour carries an invalid QColor.
TextStyleSpec scaled(qreal size, int weight, QColor color = {}) {
    TextStyleSpec spec;
    spec.size = size * LayoutScale::instance().fontFactor();
    spec.weight = weight;
    spec.color = color;
    return spec;
}

} // namespace

AppTextStyles& AppTextStyles::instance() {
    static AppTextStyles styles;
    return styles;
}

AppTextStyles* AppTextStyles::create(QQmlEngine*, QJSEngine*) {
    // Keeps the QML engine from deleting a static object.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

TextStyleSpec AppTextStyles::bodyText() {
    static const TextStyleSpec style = scaled(14, 400);
    return style;
}

TextStyleSpec AppTextStyles::titleHint() {
    static const TextStyleSpec style = scaled(14, 400);
    return style;
}

TextStyleSpec AppTextStyles::title() {
    static const TextStyleSpec style = scaled(14, 500);
    return style;
}

TextStyleSpec AppTextStyles::subHeader() {
    static const TextStyleSpec style = scaled(14, 700);
    return style;
}

TextStyleSpec AppTextStyles::header() {
    static const TextStyleSpec style = scaled(20, 700);
    return style;
}

TextStyleSpec AppTextStyles::titleTextPopup() {
    static const TextStyleSpec style = scaled(30, 700);
    return style;
}

TextStyleSpec AppTextStyles::bodyTextPopup() {
    static const TextStyleSpec style = scaled(14, 600);
    return style;
}

TextStyleSpec AppTextStyles::bodyTextSoftGrey() {
    static const TextStyleSpec style = scaled(
        14, 400, QColor::fromRgba(AppThemeMode::instance().isDarkMode() ? 0xFFE5E5E5 : 0xFF666666));
    return style;
}
