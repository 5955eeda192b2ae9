/*
 * Judges a picked picture by its file size on disk alone; a size exactly at the limit passes.
 */
#include "image_source/picked_image_limit.h"

#include "core/utils/file_utils.h"

#include <QFileInfo>

namespace PickedImageLimit {

std::optional<Effect> refusal(const QString& path) {
    // QFileInfo gives size 0 for a file that does not exist, so such a path is not refused here.
    if (QFileInfo(path).size() <= FileUtils::maxImageBytes)
        return std::nullopt;
    return Effect::toastError(qtTrId("image_size_exceeds_2mb"));
}

} // namespace PickedImageLimit
