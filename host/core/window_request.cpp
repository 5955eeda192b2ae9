/*
 * Scales position and size alike: at 144 dpi the factor is 1.5, so 10, 10, 900, 600 becomes 15,
 * 15, 1350, 900.
 */
#include "window_request.h"

namespace windowRequest {

WindowRect scaledForDpi(const WindowRect& rect, int dpi) {
    const double scale = double(dpi) / logicalDpi;
    auto scaled = [scale](int value) { return int(value * scale); };
    return {scaled(rect.x), scaled(rect.y), scaled(rect.width), scaled(rect.height)};
}

} // namespace windowRequest
