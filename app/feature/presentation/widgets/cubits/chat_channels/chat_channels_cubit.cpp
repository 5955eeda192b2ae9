#include "chat_channels_cubit.h"

#include "core/services/http/base_api_service.h"
#include "feature/data/remote/api_service.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "injection/service_locator.h"

#include <QJsonArray>

namespace {

ChannelStoreParam pageParam(qint64 page) {
    ChannelStoreParam param;
    param.page = page;
    param.perPage = ChatChannelsCubit::kPageSize;
    return param;
}

QList<ChannelStoreEntity> rowsOf(const QJsonArray& data) {
    QList<ChannelStoreEntity> rows;
    for (const QJsonValue& row : data)
        rows.append(ChannelStoreEntity::fromJson(row.toObject()));
    return rows;
}

// Never touches the holder: pages one after another until one comes back empty or short.
// A backend that ignores the page number answers the same page again: that ends the reading
// too, as does the hundredth page.
QCoro::Task<QList<ChannelStoreEntity>> allStores(BaseApiService& client) {
    ApiService api(client);
    QList<ChannelStoreEntity> rows;
    QJsonArray previous;
    for (qint64 page = 1; page <= ChatChannelsCubit::kMaxPages; ++page) {
        const ChannelStoreParam param = pageParam(page);
        const QJsonObject body = co_await api.getChannelStores(param);
        const QJsonArray data = body.value(QStringLiteral("data")).toArray();
        if (data.isEmpty() || data == previous)
            break;
        rows.append(rowsOf(data));
        if (data.size() < ChatChannelsCubit::kPageSize)
            break;
        previous = data;
    }
    co_return rows;
}

} // namespace

ChatChannelsCubit::ChatChannelsCubit(QObject* parent)
    : ChatChannelsCubit(di().get<BaseApiService>(), parent) {}

ChatChannelsCubit::ChatChannelsCubit(BaseApiService& api, QObject* parent)
    : Cubit(ChatChannelsState{}, parent)
    , m_api(api) {}

void ChatChannelsCubit::getAllChannel(const QStringList& chosenIds) {
    ChatChannelsState loading;
    loading.status = DataStatusEnum::loading;
    emitState(loading);
    request(
        allStores(m_api),
        [this, chosenIds](QList<ChannelStoreEntity> rows) {
            emitState(ChatChannelsState::loaded(std::move(rows), chosenIds));
        },
        [this](const RequestFailure& failure) {
            ChatChannelsState failed;
            failed.status = DataStatusEnum::failed;
            failed.message = failure.message;
            emitState(failed);
        });
}
