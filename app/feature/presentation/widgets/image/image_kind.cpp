/*
 * Sorts a picture's inputs into a source, a type and an address. typeOf() and urlOf() both switch
 * on sourceOf(), so they agree on which input is used. The tinting methods wrap bundled and local
 * pictures in an address that TintImageProvider answers.
 */
#include "image_kind.h"

#include "core/constants/images_path.h"
#include "core/utils/string_extension.h"
#include "feature/domain/entities/store/channel_icon_asset.h"
#include "tint_image_provider.h"

#include <QQmlEngine>
#include <cmath>

namespace {

bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool isAssetPath(const QString& text) {
    return text.startsWith(u"assets/");
}

bool namesSvg(const QString& name) {
    return name.endsWith(u".svg", Qt::CaseInsensitive);
}

} // namespace

ImageKind* ImageKind::create(QQmlEngine* engine, QJSEngine*) {
    // Each engine that shows kit pictures gets the tint provider with this singleton.
    if (engine && !engine->imageProvider(QLatin1String(TintImageProvider::kName)))
        engine->addImageProvider(QLatin1String(TintImageProvider::kName), new TintImageProvider);
    // One instance serves every engine; C++ ownership keeps an engine from deleting it when it
    // goes away.
    static ImageKind* kind = new ImageKind;
    QQmlEngine::setObjectOwnership(kind, QQmlEngine::CppOwnership);
    return kind;
}

QString ImageKind::sourceText(const QVariant& source) {
    if (!source.isValid() || source.isNull())
        return {};
    const QString text = source.toString();
    return text == u"null" ? QString() : text;
}

// A usable source text wins over localFile. An unusable one, such as "C:\a.png", is passed over
// and localFile decides.
ImageKind::Source ImageKind::sourceOf(const QVariant& source, const QString& localFile) {
    const QString text = sourceText(source);
    if (isWebAddress(text))
        return Network;
    if (isAssetPath(text))
        return Asset;
    return localFile.isEmpty() ? NoSource : File;
}

ImageKind::Type ImageKind::typeOf(const QVariant& source, const QString& localFile) {
    switch (sourceOf(source, localFile)) {
    case Network:
        return namesSvg(QUrl(sourceText(source)).path()) ? Svg : Image;
    case Asset:
        return namesSvg(sourceText(source)) ? Svg : Image;
    case File:
        return namesSvg(localFile) ? Svg : Image;
    case NoSource:
        break;
    }
    return NoImage;
}

QUrl ImageKind::urlOf(const QVariant& source, const QString& localFile) {
    switch (sourceOf(source, localFile)) {
    case Network:
        return QUrl(sourceText(source));
    case Asset:
        return ImagesPath::url(sourceText(source));
    case File:
        return QUrl::fromLocalFile(localFile);
    case NoSource:
        break;
    }
    return {};
}

QString ImageKind::initialsOf(const QString& name) {
    return StringExtension::getFirstWordOfTitle(name);
}

int ImageKind::cacheLength(qreal length, qreal devicePixelRatio) {
    // 33 units at a ratio of 1.5 make 49.5, which gives 50 pixels.
    return int(std::lround(length * devicePixelRatio));
}

QString ImageKind::channelIconOf(const QVariant& channelId) {
    bool isNumber = false;
    // For a null id the conversion never runs and isNumber stays false, so it ends like the text
    // "abc": no icon.
    const qint64 id = channelId.isNull() ? 0 : channelId.toLongLong(&isNumber);
    if (!isNumber)
        return {};
    return channelIconAsset(id).value_or(QString());
}

QUrl ImageKind::untinted(const QUrl& picture) const {
    const bool ours = picture.scheme() == u"qrc" || picture.isLocalFile();
    // A transparent tint has alpha 0, at which the provider skips its recolouring and returns the
    // picture as decoded.
    return ours ? TintImageProvider::urlFor(picture, Qt::transparent) : picture;
}

QUrl ImageKind::tinted(const QUrl& picture, const QColor& tint) const {
    const bool ours = picture.scheme() == u"qrc" || picture.isLocalFile();
    // An unset colour or one with alpha 0 gives back the plain address, so the provider is not
    // involved, unlike in untinted().
    if (!ours || !tint.isValid() || tint.alpha() == 0)
        return picture;
    return TintImageProvider::urlFor(picture, tint);
}
