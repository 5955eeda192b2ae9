#pragma once

class QWindow;

// Sets the brightness of the window's title bar. Only Windows draws a title bar of its own
// that follows this; elsewhere the window manager decides and nothing happens.
void applyTitleBarBrightness(QWindow* window, bool dark);
