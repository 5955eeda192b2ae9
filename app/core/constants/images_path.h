#pragma once

#include <QString>
#include <QUrl>

// Paths of the images that screens load from the asset folder, relative to it. Two of them
// follow the theme in force at the moment of the call.
class ImagesPath {
public:
    // The product logo: its light variant on the dark theme and the other way round.
    static QString imagePelnariChat();
    // The combined Tokopedia and TikTok Shop icon.
    static QString iconTokopediaTiktok();

    // Where an asset path is found at run time: the assets are compiled into the library.
    static QUrl url(const QString& path);
};
