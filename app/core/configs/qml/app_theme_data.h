#pragma once

#include "core/configs/qml/component_theme.h"
#include "core/configs/qml/text_theme_data.h"
#include "core/configs/qml/theme_colors.h"

// One complete theme: colours, text theme and component themes.
struct ThemeData {
    ThemeColors colors;
    TextThemeData textTheme;
    ComponentTheme components;
};

// Built once, at first use.
const ThemeData& appLightTheme();
const ThemeData& appDarkTheme();
