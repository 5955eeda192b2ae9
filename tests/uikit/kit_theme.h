#pragma once

// Switches the whole kit between the light and the dark theme: the theme data and the
// colour constants that follow the process-wide theme choice.
void useDarkTheme(bool dark);
