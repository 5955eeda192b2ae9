#pragma once

class QWindow;

// True when the platform shows the window in a dark brightness. Qt 6.4 offers no public
// colour-scheme query; the platform palette that Qt takes from the system follows it.
bool platformPrefersDark(const QWindow* window);
