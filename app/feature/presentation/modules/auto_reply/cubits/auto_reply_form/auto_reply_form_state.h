#pragma once

#include "feature/domain/entities/auto_reply/auto_reply_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The responder form: the responder being edited (whose fields the form does not show travel
// back unchanged), the channel, store and message with the messages under them, and the
// image: the stored one kept, removed, or a newly picked file.
struct AutoReplyFormState {
    Q_GADGET
    QML_VALUE_TYPE(autoReplyFormState)
    Q_PROPERTY(bool editing READ editing)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString channelKey READ channelKey)
    Q_PROPERTY(QString storeKey READ storeKey)
    Q_PROPERTY(QString messageError MEMBER messageError)
    Q_PROPERTY(QString channelError MEMBER channelError)
    Q_PROPERTY(QString storeError MEMBER storeError)
    Q_PROPERTY(bool showCounter MEMBER showCounter)
    Q_PROPERTY(QString counter READ counter)
    Q_PROPERTY(int image MEMBER image)
    Q_PROPERTY(QString imagePath MEMBER imagePath)
    Q_PROPERTY(bool imageLoading MEMBER imageLoading)
    Q_PROPERTY(bool imageFailed MEMBER imageFailed)
public:
    static constexpr int contentMax = 500;

    // What a save does with the image: keeps the stored address, sends none, or uploads the
    // picked file.
    enum ImageChoice { kept, removed, picked };
    Q_ENUM(ImageChoice)

    std::optional<AutoReplyEntity> responder;
    QString content;
    qint64 channelId = -1;
    qint64 storeId = -1;
    QString messageError;
    QString channelError;
    QString storeError;
    bool showCounter = false;
    int image = kept;
    // The local file the image box shows: the fetched stored image or the picked one.
    QString imagePath;
    bool imageLoading = false;
    // The stored image could not be fetched; a save still keeps its address.
    bool imageFailed = false;

    bool editing() const { return responder.has_value(); }
    QString channelKey() const { return channelId == -1 ? QString() : QString::number(channelId); }
    QString storeKey() const { return storeId == -1 ? QString() : QString::number(storeId); }
    // Lengths in UTF-16 code units, as the backend counts them.
    QString counter() const { return QStringLiteral("%1/%2").arg(content.size()).arg(contentMax); }

    bool operator==(const AutoReplyFormState&) const = default;
};
