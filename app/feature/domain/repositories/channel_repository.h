/*
 * Asynchronous interface for reading channels and stores, connecting stores, changing their status
 * and dealing with their issues. Reads give entities or a count, while the changing calls answer
 * with a text. Most types are only declared here, so code that builds a parameter or awaits an
 * entity must include its definition.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct ChangeStatusParam;
struct ChannelEntity;
struct ChannelGroupParam;
struct ChannelStoreEntity;
struct ChannelStoreParam;
struct ConnectOmnichannelStoresParam;
struct IntegrateChannelEntity;
struct OmnichannelEntity;
struct StoreIssueEntity;
struct StoreTtsIssueEntity;
struct TtsStoreParam;

// Sales channels and the seller's stores on them.
class ChannelRepository {
public:
    virtual ~ChannelRepository() = default;

    virtual QCoro::Task<QString> changeStatusStore(const ChangeStatusParam& param) = 0;
    virtual QCoro::Task<QString>
    connectOmnichannelStore(const ConnectOmnichannelStoresParam& param) = 0;
    virtual QCoro::Task<QList<ChannelStoreEntity>>
    getChannelStores(const ChannelStoreParam& param) = 0;
    virtual QCoro::Task<QList<ChannelEntity>>
    getChannelsByGroup(const ChannelGroupParam& param) = 0;
    virtual QCoro::Task<QList<IntegrateChannelEntity>> getIntegrateChannel() = 0;
    virtual QCoro::Task<QList<OmnichannelEntity>> getOmnichannelStores(qint64 channelId) = 0;
    // Gives one entity for the whole call, whereas getTtsStoresIssue gives a list narrowed by its
    // parameter.
    virtual QCoro::Task<StoreIssueEntity> getStoresIssue() = 0;
    // 0 when the backend does not say.
    virtual QCoro::Task<qint64> getTotalChannelIssue(qint64 channelId) = 0;
    virtual QCoro::Task<QList<StoreTtsIssueEntity>>
    getTtsStoresIssue(const TtsStoreParam& param) = 0;
    // Takes store ids in a list, so several stores can go in one call.
    virtual QCoro::Task<QString> syncTtsStoresIssue(const QList<qint64>& storeIds) = 0;
};
