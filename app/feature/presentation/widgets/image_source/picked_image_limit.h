#pragma once

#include <QString>

// The one size rule of picked pictures, from the library and from the camera alike: at most
// 2 MiB (FileUtils::maxImageBytes). A larger picture shows the size toast.
namespace PickedImageLimit {

bool accept(const QString& path);

} // namespace PickedImageLimit
