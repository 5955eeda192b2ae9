/*
 * Picks image paths by the current theme and turns paths into resource URLs; a path fetched
 * earlier does not change when the theme does.
 */
#include "core/constants/images_path.h"

#include "core/configs/app_theme_mode.h"

QString ImagesPath::imagePelnariChat() {
    return AppThemeMode::instance().isDarkMode()
               ? QStringLiteral("assets/svg/img_pelnari_chat_light.svg")
               : QStringLiteral("assets/svg/img_pelnari_chat_dark.svg");
}

QString ImagesPath::iconTokopediaTiktok() {
    return AppThemeMode::instance().isDarkMode()
               ? QStringLiteral("assets/svg/img_tokopedia_tiktok_light.svg")
               : QStringLiteral("assets/svg/img_tokopedia_tiktok.svg");
}

QUrl ImagesPath::url(const QString& path) {
    // Keeps "no image" an empty URL instead of a bare "qrc:/".
    if (path.isEmpty())
        return {};
    return QUrl(QStringLiteral("qrc:/") + path);
}
