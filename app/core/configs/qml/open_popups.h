#pragma once

class QQuickWindow;

// Closes every pop-up (dialog, menu, drawer, sheet) that is open in `window`, wherever it was
// declared. Returns how many it closed.
int closeOpenPopups(QQuickWindow* window);
