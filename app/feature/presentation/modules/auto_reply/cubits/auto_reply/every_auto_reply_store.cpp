/*
 * Gathers a paged store listing into one list: `fetch` builds the request for a single page, and
 * `whole_pages::read` drives it.
 */
#include "cubits/auto_reply/every_auto_reply_store.h"

#include "core/utils/whole_pages.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"

namespace {

// Serves as both the requested and the reader's page size, which have to agree for the list's end
// to be recognised.
constexpr qint64 autoReplyStorePageSize = 100;

} // namespace

QCoro::Task<QList<ChannelStoreEntity>> everyAutoReplyStore(GetChannelStoresUseCase& stores,
                                                           std::optional<qint64> channelId) {
    const auto fetch = [&stores, channelId](qint64 page) {
        ChannelStoreParam param;
        param.page = page;
        param.perPage = autoReplyStorePageSize;
        param.channelId = channelId;
        return invokeKeeping(stores, param);
    };
    return whole_pages::read<ChannelStoreEntity>(autoReplyStorePageSize, fetch);
}
