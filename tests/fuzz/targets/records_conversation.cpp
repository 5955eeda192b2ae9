/*
 * Passes one fuzz input to fuzz_records::readBody for nine record types, listing the page and
 * response types beside the single records.
 */
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/sync/sync_global_entity.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tag_response_entity.h"
#include "feature/domain/entities/view/chat_view_entity.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "fuzz_records.h"

// Inbox rows and pages, with the buyer profile, tag, group and view records they carry.
PELNARI_FUZZ_TARGET(records_conversation) {
    // A record whose written form differs from the one it is read from needs a
    // fuzz_records::writtenFormDiffers specialization declared before this call, as the order
    // target does for OrderHistoryEntity.
    fuzz_records::readBody<ConversationEntity, ConversationListResponse, BuyerProfileEntity,
                           TagEntity, TagResponseEntity, GroupEntity, ChatViewEntity,
                           ViewItemEntity, SyncGlobalEntity>(input);
}
