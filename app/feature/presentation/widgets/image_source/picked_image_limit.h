#pragma once

#include "core/abstract/effect.h"

#include <QString>
#include <optional>

// The one size rule of picked pictures, from the library and from the camera alike: at most
// 2 MiB (FileUtils::maxImageBytes). A larger picture is refused with the size toast, which
// the picker sends as its effect.
namespace PickedImageLimit {

// The size toast for a picture over the limit; none for one that fits.
std::optional<Effect> refusal(const QString& path);

} // namespace PickedImageLimit
