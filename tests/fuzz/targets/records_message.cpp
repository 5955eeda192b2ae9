/*
 * Passes one fuzz input to fuzz_records::readBody for five record types.
 */
#include "feature/domain/entities/attachment/attachment_pinned_entity.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/message/message_list_response.h"
#include "feature/domain/entities/message/status_chat_response_entity.h"
#include "feature/domain/entities/sticker/sticker_entity.h"
#include "fuzz_records.h"

// Messages and message pages, with the status, sticker and pinned-attachment records.
PELNARI_FUZZ_TARGET(records_message) {
    // MessageListResponse stands beside MessageEntity, so the input is tried as a page and as a
    // single message, not only as one of them.
    fuzz_records::readBody<MessageEntity, MessageListResponse, StatusChatResponseEntity,
                           StickerEntity, AttachmentPinnedEntity>(input);
}
