#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How CustomImage reads its inputs. A picture comes either from `source`, a text from data
// (an http(s) address or an "assets/" path of ours), or from `localFile`, a path that only our
// own pickers set. A source text is never read as a local path: a remote field holding
// "C:\..." or "/etc/..." shows the placeholder.
class ImageKind : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Type { Image, Svg, NoImage };
    Q_ENUM(Type)
    enum Source { Network, Asset, File, NoSource };
    Q_ENUM(Source)

    static ImageKind* create(QQmlEngine*, QJSEngine*);

    // Absent, empty or the text "null" count as no source.
    static QString sourceText(const QVariant& source);
    static Source sourceOf(const QVariant& source, const QString& localFile);
    // Svg by the picture's name (case-insensitive, an address's query ignored); NoImage when
    // there is nothing to show.
    static Type typeOf(const QVariant& source, const QString& localFile);
    // What the image element loads: the address, the bundled asset or the local file; empty
    // when nothing is shown.
    static QUrl urlOf(const QVariant& source, const QString& localFile);
    // Avatar initials: the first letters of the first two words, "B" when a word is missing.
    static QString initialsOf(const QString& name);
    // Pixels to decode a picture shown at `length` units: length times the pixel ratio,
    // rounded half away from zero.
    static int cacheLength(qreal length, qreal devicePixelRatio);
    // The marketplace icon asset of a channel id as a screen holds it (a number, a numeric
    // text, or nothing); empty for no channel or one without an icon.
    static QString channelIconOf(const QVariant& channelId);

    // Whether a tap may open the photo viewer: network pictures, raster assets, local files.
    static bool opensViewer(Source source, Type type) {
        return source == Network || source == File || (source == Asset && type == Image);
    }

    Q_INVOKABLE bool viewable(const QVariant& source, const QString& localFile) const {
        return opensViewer(sourceOf(source, localFile), typeOf(source, localFile));
    }
    Q_INVOKABLE int source(const QVariant& source, const QString& localFile) const {
        return sourceOf(source, localFile);
    }
    Q_INVOKABLE int type(const QVariant& source, const QString& localFile) const {
        return typeOf(source, localFile);
    }
    Q_INVOKABLE QUrl url(const QVariant& source, const QString& localFile) const {
        return urlOf(source, localFile);
    }
    Q_INVOKABLE QString initials(const QString& name) const { return initialsOf(name); }
    Q_INVOKABLE QString channelIcon(const QVariant& channelId) const {
        return channelIconOf(channelId);
    }
    Q_INVOKABLE int cacheSize(qreal length, qreal devicePixelRatio) const {
        return cacheLength(length, devicePixelRatio);
    }
    // The picture recoloured to `tint`; assets and local files only, others as they are.
    Q_INVOKABLE QUrl tinted(const QUrl& picture, const QColor& tint) const;
    // An asset or local file drawn as it is, read by the kit's provider: Qt Quick reading such
    // a file itself first loads every image plugin there is, the provider only the one of the
    // file's type. Others as they are.
    Q_INVOKABLE QUrl untinted(const QUrl& picture) const;

private:
    ImageKind() = default;
};
