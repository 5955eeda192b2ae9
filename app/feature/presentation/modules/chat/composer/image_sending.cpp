/*
 * Starts a picture message to the conversation's buyer and then tidies the composer. The cubits
 * are looked up once the QML component is complete, or handed in through attach, and are held
 * weakly. Only the message cubit is required; the other two are skipped when absent.
 */
#include "composer/image_sending.h"

#include "core/configs/qml/holder_scope.h"
#include "core/utils/detached_task.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"

void ImageSending::componentComplete() {
    attach(providedHolder<MessageCubit>(this), providedHolder<MessageActivityCubit>(this),
           providedHolder<MenuAttachmentCubit>(this));
}

void ImageSending::attach(MessageCubit* sender, MessageActivityCubit* activity,
                          MenuAttachmentCubit* menu) {
    m_sender = sender;
    m_activity = activity;
    m_menu = menu;
}

bool ImageSending::send(const QString& path) {
    const qint64 buyerId = qint64(m_buyerId);
    if (path.isEmpty() || buyerId < 0 || !m_sender)
        return false;
    MessageCubit::Reply reply;
    reply.imagePath = path;
    // A conversation without a store still sends, with -1 for the store.
    runDetached(m_sender->replyMessageToMarketPlace(buyerId, qint64(m_storeId), std::move(reply)));
    // Runs only after the checks passed, so a refused picture leaves an edit or staging untouched.
    // The send itself is not awaited: true means started, not delivered.
    if (m_activity)
        m_activity->reset();
    if (m_menu)
        m_menu->closeMenu();
    return true;
}
