#include "tint_image_provider.h"

#include <QColor>
#include <QImageReader>
#include <QPainter>

namespace {

// The file behind a picture address we may read: a bundled asset or a local file.
QString readablePath(const QUrl& picture) {
    if (picture.scheme() == u"qrc")
        return QLatin1Char(':') + picture.path();
    if (picture.isLocalFile())
        return picture.toLocalFile();
    return {};
}

} // namespace

TintImageProvider::TintImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QUrl TintImageProvider::urlFor(const QUrl& picture, const QColor& tint) {
    const QString colour = tint.name(QColor::HexArgb).mid(1);
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(QLatin1String(kName), colour,
                         QString::fromLatin1(QUrl::toPercentEncoding(picture.toString()))));
}

QImage TintImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const qsizetype slash = id.indexOf(u'/');
    const QColor tint(QLatin1Char('#') + id.left(slash));
    const QString path =
        readablePath(QUrl(QUrl::fromPercentEncoding(id.mid(slash + 1).toLatin1())));
    if (slash < 0 || !tint.isValid() || path.isEmpty())
        return {};
    QImageReader reader(path);
    if (requestedSize.isValid() && !requestedSize.isEmpty())
        reader.setScaledSize(reader.size().scaled(requestedSize, Qt::KeepAspectRatio));
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
