/*
 * Bundles the text styles of a theme into one value that QML reads by name and C++ copies and
 * compares as a whole.
 */
#pragma once

#include "core/configs/qml/text_style_spec.h"

// The text theme of one theme data: the fifteen named styles.
struct TextThemeData {
    // A gadget has no signals, so a change to a style has to be announced by the object that holds
    // this value.
    Q_GADGET
    QML_VALUE_TYPE(textThemeData)
    Q_PROPERTY(TextStyleSpec displayLarge MEMBER displayLarge)
    Q_PROPERTY(TextStyleSpec displayMedium MEMBER displayMedium)
    Q_PROPERTY(TextStyleSpec displaySmall MEMBER displaySmall)
    Q_PROPERTY(TextStyleSpec headlineLarge MEMBER headlineLarge)
    Q_PROPERTY(TextStyleSpec headlineMedium MEMBER headlineMedium)
    Q_PROPERTY(TextStyleSpec headlineSmall MEMBER headlineSmall)
    Q_PROPERTY(TextStyleSpec titleLarge MEMBER titleLarge)
    Q_PROPERTY(TextStyleSpec titleMedium MEMBER titleMedium)
    Q_PROPERTY(TextStyleSpec titleSmall MEMBER titleSmall)
    Q_PROPERTY(TextStyleSpec bodyLarge MEMBER bodyLarge)
    Q_PROPERTY(TextStyleSpec bodyMedium MEMBER bodyMedium)
    Q_PROPERTY(TextStyleSpec bodySmall MEMBER bodySmall)
    Q_PROPERTY(TextStyleSpec labelLarge MEMBER labelLarge)
    Q_PROPERTY(TextStyleSpec labelMedium MEMBER labelMedium)
    Q_PROPERTY(TextStyleSpec labelSmall MEMBER labelSmall)
public:
    // Styles nobody fills in keep the TextStyleSpec defaults: size 14, weight 400, no letter
    // spacing and an invalid colour.
    TextStyleSpec displayLarge, displayMedium, displaySmall, headlineLarge, headlineMedium,
        headlineSmall, titleLarge, titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall,
        labelLarge, labelMedium, labelSmall;

    // Compares style by style, so a different letterSpacing in labelSmall alone makes two themes
    // unequal.
    bool operator==(const TextThemeData&) const = default;
};
