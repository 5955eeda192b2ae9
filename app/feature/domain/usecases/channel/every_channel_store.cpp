/*
 * Supplies the page fetcher and page size, and leaves the paging itself to whole_pages::read.
 */
#include "feature/domain/usecases/channel/every_channel_store.h"

#include "core/utils/whole_pages.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"

QCoro::Task<QList<ChannelStoreEntity>> everyChannelStore(GetChannelStoresUseCase& stores,
                                                         std::optional<qint64> channelId) {
    // The use case is captured by reference, so it must outlive the returned task. The parameter
    // is a local of the lambda and is gone once the lambda returns.
    const auto fetch = [&stores, channelId](qint64 page) {
        ChannelStoreParam param;
        param.page = page;
        param.perPage = channelStorePageSize;
        param.channelId = channelId;
        return invokeKeeping(stores, param);
    };
    return whole_pages::read<ChannelStoreEntity>(channelStorePageSize, fetch);
}
