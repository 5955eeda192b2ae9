#include "image_source/picked_image_limit.h"

#include "core/utils/file_utils.h"
#include "feature/presentation/widgets/custom_toast.h"

#include <QFileInfo>

namespace PickedImageLimit {

bool accept(const QString& path) {
    if (QFileInfo(path).size() <= FileUtils::maxImageBytes)
        return true;
    CustomToast::instance().showError(qtTrId("image_size_exceeds_2mb"));
    return false;
}

} // namespace PickedImageLimit
