// Stores, channels and marketplace authorisation.
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
#include "feature/domain/entities/store/change_status_param.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_group_param.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/channel_store_param.h"
#include "feature/domain/entities/store/connect_lazada_param.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"
#include "feature/domain/entities/store/store_issue_entity.h"
#include "feature/domain/entities/store/store_tts_issue_entity.h"
#include "feature/domain/entities/store/tokopedia_param.h"
#include "feature/domain/entities/store/tts_store_param.h"

using namespace Qt::Literals::StringLiterals;
namespace reply = remote_reply;

namespace {

// Two kinds of absence differ: {"data": {}} gives no value, {"data": {"total_channel": 0}} gives
// 0, and a body without "data" throws because dataObject needs an object.
std::optional<qint64> channelIssueCountIn(const QJsonObject& body) {
    return reply::intInData(body, "total_channel"_L1);
}

// Serves the connect operations that end in the browser. The link is checked before it is
// returned, so {"data": {"url": "page"}} throws instead of handing on a text without scheme or
// host.
QString authorisationLinkIn(const QJsonObject& body) {
    return reply::webLinkInData(body, "url"_L1);
}

} // namespace

// A null "data" yields an empty list, so a caller cannot tell such a reply from a search that
// matched no stores.
QCoro::Task<QList<ChannelStoreEntity>>
RemoteDataSourceImpl::getChannelStores(const ChannelStoreParam& param) {
    return reply::read(m_api.getChannelStores(param), &reply::dataList<ChannelStoreEntity>);
}

QCoro::Task<QList<ChannelEntity>>
RemoteDataSourceImpl::getChannelByGroup(const ChannelGroupParam& param) {
    return reply::read(m_api.getChannelsByGroup(param), &reply::dataList<ChannelEntity>);
}

// The result is only the message, possibly empty; a failed call shows as an exception from the
// awaited task and not as an empty text.
QCoro::Task<QString> RemoteDataSourceImpl::changeStatusStore(const ChangeStatusParam& param) {
    return reply::read(m_api.changeStatusStore(param), &reply::lenientMessage);
}

QCoro::Task<std::optional<qint64>> RemoteDataSourceImpl::getTotalChannelIssue(qint64 channelId) {
    return reply::read(m_api.getTotalChannelIssue(channelId), &channelIssueCountIn);
}

// StoreIssueEntity supplies its own reader, fromReply, which gets the whole body; the generic
// readers call fromJson or toList instead.
QCoro::Task<StoreIssueEntity> RemoteDataSourceImpl::getStoresIssue() {
    return reply::read(m_api.getStoresIssue(), &StoreIssueEntity::fromReply);
}

QCoro::Task<QList<IntegrateChannelEntity>> RemoteDataSourceImpl::getIntegrate() {
    return reply::read(m_api.getIntegrateChannel(), &reply::dataList<IntegrateChannelEntity>);
}

QCoro::Task<QList<OmnichannelEntity>> RemoteDataSourceImpl::getOmnichannelStores(qint64 channelId) {
    return reply::read(m_api.getOmnichannelStores(channelId), &reply::dataList<OmnichannelEntity>);
}

// A reply without a message still counts as connected and gives an empty text; a message that is
// present but not a text throws.
QCoro::Task<QString>
RemoteDataSourceImpl::connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) {
    return reply::read(m_api.connectOmnichannelStore(param), &reply::messageOrEmpty);
}

QCoro::Task<QList<StoreTtsIssueEntity>>
RemoteDataSourceImpl::getTtsStoresIssue(const TtsStoreParam& param) {
    return reply::read(m_api.getTtsStoresIssue(param), &reply::dataList<StoreTtsIssueEntity>);
}

// The whole id list goes out in one client call, and one message comes back for all the stores
// together.
QCoro::Task<QString> RemoteDataSourceImpl::syncTtsStoresIssue(const QList<qint64>& storeIds) {
    return reply::read(m_api.syncTtsStoresIssue(storeIds), &reply::lenientMessage);
}

// Returns the checked link and nothing more; opening it is left to the caller.
QCoro::Task<QString> RemoteDataSourceImpl::getConnectLazada(const ConnectLazadaParam& param) {
    return reply::read(m_api.getConnectLazada(param), &authorisationLinkIn);
}

QCoro::Task<QString> RemoteDataSourceImpl::getConnectShopee() {
    return reply::read(m_api.getConnectShopee(), &authorisationLinkIn);
}

QCoro::Task<QString> RemoteDataSourceImpl::getConnectTikTok() {
    return reply::read(m_api.getConnectTikTok(), &authorisationLinkIn);
}

// Unlike the Lazada, Shopee and TikTok variants, this takes its answer from "message" and not from
// "data". No URL check runs on the text, so a caller must not treat it as a checked link.
QCoro::Task<QString> RemoteDataSourceImpl::getConnectTokopedia(const TokopediaParam& param) {
    return reply::read(m_api.getConnectTokopedia(param), &reply::lenientMessage);
}

// No token is part of the result: only the backend's message is read, and it may be empty.
QCoro::Task<QString> RemoteDataSourceImpl::refreshTokenLazada(qint64 storeId) {
    return reply::read(m_api.refreshTokenLazada(storeId), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::refreshTokenShopee(qint64 storeId) {
    return reply::read(m_api.refreshTokenShopee(storeId), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::refreshTokenTokopedia(qint64 storeId) {
    return reply::read(m_api.refreshTokenTokopedia(storeId), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::refreshTokenTikTok(qint64 storeId) {
    return reply::read(m_api.refreshTokenTikTok(storeId), &reply::messageOrEmpty);
}
