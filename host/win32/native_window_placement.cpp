/*
 * Moves and sizes a window in physical pixels, scaling its logical rectangle by the effective
 * density of the monitor nearest to its origin.
 */
#include "native_window_placement.h"

#include "windows_api.h"

#include <shellscalingapi.h>

void placeNativeWindow(void* window, const WindowRect& logical) {
    const HMONITOR monitor =
        MonitorFromPoint(POINT{logical.x, logical.y}, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = windowRequest::logicalDpi;
    UINT dpiY = windowRequest::logicalDpi;
    // The call fills both densities, but only dpiX is used; a failed query falls back to the
    // logical density.
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
        dpiX = windowRequest::logicalDpi;
    const WindowRect native = windowRequest::scaledForDpi(logical, int(dpiX));
    // The null handle is no position in the stack: SWP_NOZORDER makes the call ignore it.
    SetWindowPos(static_cast<HWND>(window), nullptr, native.x, native.y, native.width,
                 native.height, SWP_NOZORDER | SWP_NOACTIVATE);
}
