#pragma once

// The main window as the host asks for it, and its size on a screen of a given density.
// Plain values, so the Windows window code and the portable host share them.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

namespace windowRequest {

inline constexpr char title[] = "Pelnari Chat";
// In logical units of 96 dots per inch.
inline constexpr WindowRect logical{10, 10, 900, 600};
inline constexpr int logicalDpi = 96;

// Each edge scaled by dpi / 96 and truncated toward zero, as the native window takes it.
WindowRect scaledForDpi(const WindowRect& rect, int dpi);

} // namespace windowRequest
