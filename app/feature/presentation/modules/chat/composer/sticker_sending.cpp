/*
 * Turns a sticker shown in QML back into an entity, builds the extra info its channel expects and
 * starts the message. The free functions in sticker_rules hold the channel choice and the
 * conversion, and StickerSending adds the conversation's ids and the cubits. Nothing is sent until
 * the sticker, the ids and the channel have all been accepted.
 */
#include "composer/sticker_sending.h"

#include "core/configs/qml/holder_scope.h"
#include "core/utils/detached_task.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"

namespace {

std::optional<QString> stickerShownText(const QVariantMap& shown, const char* name) {
    const QVariant value = shown.value(QLatin1String(name));
    // A missing key yields an invalid QVariant, so it ends as no value, just like an explicit
    // null, and not as an empty string.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

} // namespace

namespace sticker_rules {

bool offered(qint64 channelId, bool messageSelected) {
    return !messageSelected && (channelId == lazadaChannel || channelId == shopeeChannel);
}

// Must accept the same channels as offered: a channel added there but not here would show the
// button while send returns false.
std::optional<QJsonObject> extraInfo(const StickerEntity& sticker, qint64 channelId) {
    if (channelId == shopeeChannel)
        return sticker.toExtraInfoShopee();
    if (channelId == lazadaChannel)
        return sticker.toExtraInfoLazada();
    return std::nullopt;
}

StickerEntity fromShown(const QVariantMap& shown) {
    StickerEntity sticker;
    sticker.stickerPackageId = stickerShownText(shown, "stickerPackageId");
    sticker.stickerId = stickerShownText(shown, "stickerId");
    sticker.stickerName = stickerShownText(shown, "stickerName");
    sticker.stickerUrl = stickerShownText(shown, "stickerUrl");
    sticker.stickerType = stickerShownText(shown, "stickerType");
    bool ok = false;
    // toLongLong clears ok for a missing or non-numeric value, and attachmentType then keeps its
    // default instead of becoming 0.
    const qint64 type = shown.value(QStringLiteral("attachmentType")).toLongLong(&ok);
    if (ok)
        sticker.attachmentType = type;
    return sticker;
}

} // namespace sticker_rules

void StickerSending::componentComplete() {
    attach(providedHolder<MessageCubit>(this), providedHolder<MenuAttachmentCubit>(this));
}

void StickerSending::attach(MessageCubit* sender, MenuAttachmentCubit* menu) {
    m_sender = sender;
    m_menu = menu;
}

bool StickerSending::send(const QVariantMap& shown) {
    const StickerEntity sticker = sticker_rules::fromShown(shown);
    const qint64 buyerId = qint64(m_buyerId);
    const qint64 storeId = qint64(m_storeId);
    // Unlike a picture, a sticker needs a store too, so the default -1 is refused for either id.
    if (sticker.stickerUrl.value_or(QString()).isEmpty() || buyerId < 0 || storeId < 0 || !m_sender)
        return false;
    const std::optional<QJsonObject> extra = sticker_rules::extraInfo(sticker, qint64(m_channelId));
    if (!extra)
        return false;
    MessageCubit::Reply reply;
    reply.extraInfo = extra;
    runDetached(m_sender->replyMessageToMarketPlace(buyerId, storeId, std::move(reply)));
    // The send goes on by itself; the panel closes at once.
    if (m_menu)
        m_menu->closeMenu();
    return true;
}
