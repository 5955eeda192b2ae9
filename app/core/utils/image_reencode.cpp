/*
 * Decodes an image into memory and writes its pixels to a fresh temporary JPEG, leaving the source
 * file untouched.
 */
#include "core/utils/image_reencode.h"

#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryFile>
#include <algorithm>
#include <stdexcept>

QString reencodeAsJpeg(const QString& path, int quality) {
    QImageReader reader(path);
    // Must be set before read: it applies the orientation stored in the source to the pixels
    // themselves.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(
            QStringLiteral("cannot read the image: %1").arg(reader.errorString()).toStdString());
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/pelnari_pick_XXXXXX.jpg"));
    // The file has to outlive this QTemporaryFile, since only its path is returned.
    file.setAutoRemove(false);
    if (!file.open())
        throw std::runtime_error("cannot create a file for the picked image");
    QImageWriter writer(&file, "jpeg");
    // 130 becomes 100, and -1, which Qt would take as its default quality, becomes 0.
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(image)) {
        file.remove();
        throw std::runtime_error(
            QStringLiteral("cannot write the image: %1").arg(writer.errorString()).toStdString());
    }
    return file.fileName();
}
