/*
 * Passes one fuzz input to fuzz_records::readBody for six record types.
 */
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_connected_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "fuzz_records.h"

// Stores, channels and their integrations.
PELNARI_FUZZ_TARGET(records_store) {
    // ChannelEntity and ChannelStoreEntity are separate types with their own readers, so both have
    // to be named for both to be exercised.
    fuzz_records::readBody<StoreConnectedEntity, StoreTtsIssueEntity, OmnichannelEntity,
                           ChannelEntity, ChannelStoreEntity, IntegrateChannelEntity>(input);
}
