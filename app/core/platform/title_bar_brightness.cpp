/*
 * On Windows this calls a DWM function looked up at run time; a null window or a missing function
 * leaves the title bar unchanged.
 */
#include "core/platform/title_bar_brightness.h"

#include <QWindow>

#ifdef Q_OS_WIN
#include <QLibrary>
#include <windows.h>
#endif

void applyTitleBarBrightness(QWindow* window, bool dark) {
    if (!window)
        return;
#ifdef Q_OS_WIN
    // DWMWA_USE_IMMERSIVE_DARK_MODE; resolved at run time so no import library is needed.
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    // Looked up once per process; a failed lookup is kept as null too.
    static const auto setAttribute = reinterpret_cast<SetAttribute>(
        QLibrary::resolve(QStringLiteral("dwmapi"), "DwmSetWindowAttribute"));
    if (!setAttribute)
        return;
    const BOOL value = dark ? TRUE : FALSE;
    // winId() creates the native window if there is none yet.
    setAttribute(reinterpret_cast<HWND>(window->winId()), 20, &value, sizeof(value));
#else
    Q_UNUSED(dark);
#endif
}
