#pragma once

#include <QQuickImageProvider>

// Pictures recoloured to one colour where they are drawn (source-in): "image://kittint/
// <AARRGGBB>/<encoded url>"; a fully transparent colour leaves the picture as it is. Reads only
// our bundled assets (qrc) and local files, at the size asked for, so vector icons stay sharp.
class TintImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* kName = "kittint";

    TintImageProvider();
    static QUrl urlFor(const QUrl& picture, const QColor& tint);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
