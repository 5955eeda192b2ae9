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

// The size to decode at: within both lengths asked for, keeping the aspect ratio; with one
// length only, scaled to it as Qt Quick scales a file it reads itself.
QSize tintScaledSize(const QSize& original, const QSize& requested) {
    if (original.isEmpty())
        return {};
    if (requested.width() > 0 && requested.height() > 0)
        return original.scaled(requested, Qt::KeepAspectRatio);
    if (requested.width() <= 0 && requested.height() <= 0)
        return {};
    const qreal ratio = requested.width() > 0 ? qreal(requested.width()) / original.width()
                                              : qreal(requested.height()) / original.height();
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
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
    // Only the image plugin of the file's type is loaded (found by its suffix).
    QImageReader reader(path);
    const QSize scaled = tintScaledSize(reader.size(), requestedSize);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    if (tint.alpha() > 0) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
        painter.end();
    }
    if (size)
        *size = image.size();
    return image;
}
