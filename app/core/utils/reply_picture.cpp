/*
 * Accepts a picture by two separate tests, the suffix of its name and the type found in its
 * content, and an address by its scheme alone.
 */
#include "core/utils/reply_picture.h"

#include "core/services/http/multipart_form.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace reply_picture {

bool isAccepted(const QString& path) {
    static const QStringList suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png")};
    if (!suffixes.contains(QFileInfo(path).suffix().toLower()))
        return false;
    // Name and content need not agree: a PNG named "photo.jpg" passes.
    const QByteArray type = sniffedImageType(path);
    return type == "image/jpeg" || type == "image/png";
}

bool isWebAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace reply_picture
