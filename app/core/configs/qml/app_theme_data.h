#pragma once

#include "core/configs/qml/component_theme.h"
#include "core/configs/qml/text_theme_data.h"
#include "core/configs/qml/theme_colors.h"
#include "core/configs/qml/theme_palette.h"

// One complete theme: colours, named palette, text theme and component themes.
struct ThemeData {
    ThemeColors colors;
    ThemePalette palette;
    TextThemeData textTheme;
    ComponentTheme components;
};

// Built once, at first use.
const ThemeData& appLightTheme();
const ThemeData& appDarkTheme();
