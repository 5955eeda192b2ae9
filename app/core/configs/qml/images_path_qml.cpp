/*
 * Passes image paths and URLs on from ImagesPath, caching nothing, and emits changed() when
 * AppThemeMode reports a dark mode change, so that users of the paths can ask again.
 */
#include "core/configs/qml/images_path_qml.h"

#include "core/configs/app_theme_mode.h"
#include "core/constants/images_path.h"

ImagesPathQml::ImagesPathQml(QObject* parent)
    : QObject(parent) {
    connect(&AppThemeMode::instance(), &AppThemeMode::darkModeChanged, this,
            &ImagesPathQml::changed);
}

QString ImagesPathQml::imagePelnariChat() const {
    return ImagesPath::imagePelnariChat();
}

QString ImagesPathQml::iconTokopediaTiktok() const {
    return ImagesPath::iconTokopediaTiktok();
}

QUrl ImagesPathQml::url(const QString& path) const {
    return ImagesPath::url(path);
}
