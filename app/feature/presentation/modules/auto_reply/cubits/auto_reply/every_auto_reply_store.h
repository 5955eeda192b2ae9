#pragma once

#include "feature/domain/entities/store/channel_store_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class GetChannelStoresUseCase;

// Every store of the seller, or of one channel, read 100 a page until the list ends.
QCoro::Task<QList<ChannelStoreEntity>> everyAutoReplyStore(GetChannelStoresUseCase& stores,
                                                           std::optional<qint64> channelId);
