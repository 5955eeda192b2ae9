/*
 * Narrows a store parameter to its channel id before asking the repository.
 */
#include "feature/domain/usecases/channel/get_omnichannel_store_use_case.h"

#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/omnichannel_entity.h"

QCoro::Task<QList<OmnichannelEntity>>
GetOmnichannelStoreUseCase::invoke(const ChannelStoreParam& param) const {
    // Guards the dereference below; only an absent id is refused, so an id of 0 passes.
    if (!param.channelId)
        return refusedCall<QList<OmnichannelEntity>>(
            QStringLiteral("omnichannel stores need a channel id"));
    return m_repository.getOmnichannelStores(*param.channelId);
}
