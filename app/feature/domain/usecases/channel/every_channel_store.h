#pragma once

#include "feature/domain/entities/store/channel_store_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class GetChannelStoresUseCase;

inline constexpr int channelStorePageSize = 100;

// Every store of the seller, or of one channel, read a page of channelStorePageSize after
// another until the list ends.
QCoro::Task<QList<ChannelStoreEntity>> everyChannelStore(GetChannelStoresUseCase& stores,
                                                         std::optional<qint64> channelId);
