#pragma once

#include "feature/domain/entities/sticker/sticker_entity.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class MenuAttachmentCubit;
class MessageCubit;

// Stickers go to Shopee (64) and Lazada (4) conversations only, chosen by the conversation's
// channel id everywhere: the button, the panel's set and the map a sent sticker carries.
namespace sticker_rules {

constexpr qint64 lazadaChannel = 4;
constexpr qint64 shopeeChannel = 64;

// The sticker button and menu entry: a sticker channel, and no message acted on or edited.
bool offered(qint64 channelId, bool messageSelected);
// The extra info of a sticker message to that channel; none for any other channel.
std::optional<QJsonObject> extraInfo(const StickerEntity& sticker, qint64 channelId);
// A sticker as QML shows it (its fields by their member names).
StickerEntity fromShown(const QVariantMap& shown);

} // namespace sticker_rules

// Sends a sticker of the sticker panel at once into the open conversation and closes the
// panel. Declared in the panel, it takes the nearest MessageCubit and MenuAttachmentCubit.
class StickerSending : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Ids travel as numbers in QML; -1 for none.
    Q_PROPERTY(double buyerId MEMBER m_buyerId)
    Q_PROPERTY(double storeId MEMBER m_storeId)
    Q_PROPERTY(double channelId MEMBER m_channelId)
public:
    using QObject::QObject;

    void attach(MessageCubit* sender, MenuAttachmentCubit* menu);

    // False, and nothing sent, for a sticker without an address, a conversation without a
    // buyer or store, or a channel that takes no stickers.
    Q_INVOKABLE bool send(const QVariantMap& sticker);
    Q_INVOKABLE bool offered(double channelId, bool messageSelected) const {
        return sticker_rules::offered(qint64(channelId), messageSelected);
    }

    void classBegin() override {}
    void componentComplete() override;

private:
    QPointer<MessageCubit> m_sender;
    QPointer<MenuAttachmentCubit> m_menu;
    double m_buyerId = -1;
    double m_storeId = -1;
    double m_channelId = -1;
};
