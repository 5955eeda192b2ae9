#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// How a message text is drawn: web links are found with one case-sensitive pattern, and only
// a text that contains "http" gets a preview of its first link; the rest of it stays plain.
struct MessageTextLayout {
    Q_GADGET
    QML_VALUE_TYPE(messageTextLayout)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString previewLink MEMBER previewLink)
    Q_PROPERTY(QString remainingText MEMBER remainingText)
public:
    enum Kind {
        // Nothing to draw.
        empty = 0,
        // The text alone (`remainingText`), no preview.
        plain = 1,
        // The text is one link: a preview of it and no separate text.
        wholeLink = 2,
        // A preview of the first link, and the text with every occurrence of it removed.
        linkAndText = 3,
    };
    Q_ENUM(Kind)

    int kind = empty;
    QString previewLink;
    QString remainingText;

    bool operator==(const MessageTextLayout&) const = default;

    static MessageTextLayout of(const QString& text);
    // Every link in the text, left to right, without overlaps.
    static QStringList links(const QString& text);
    // The address a found link is fetched or opened at ("www.x.id" and "https:www.x.id" get
    // their two slashes); an invalid URL for anything else.
    static QUrl addressOf(const QString& link);
};

// The rules for QML: `MessageLinks.layoutOf(text)`, `MessageLinks.open(link)`.
class MessageLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE MessageTextLayout layoutOf(const QString& text) const {
        return MessageTextLayout::of(text);
    }
    // Hands an http, https or mailto link to the system; anything else is refused. False when
    // nothing was opened.
    Q_INVOKABLE bool open(const QString& link) const;
    // A product message's page; a product without one says so with an error toast.
    Q_INVOKABLE void openProduct(const QString& link);

signals:
    void effect(const Effect& effect);
};
