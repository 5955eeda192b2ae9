#pragma once

#include "core/abstract/row_list.h"
#include "core/constants/enums/data_status_enum.h"
#include "feature/domain/entities/store/channel_entity.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/integrate_channel_entity.h"
#include "feature/domain/entities/store/omnichannel_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The seller's stores and channels as the channel screens and the inbox's store-problem
// button show them. `kind` is what the last operation did; the lists and the desktop view
// stay until an operation replaces them, so a failure keeps what was shown.
struct ChannelState {
    Q_GADGET
    QML_VALUE_TYPE(channelState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(int view MEMBER view)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(bool busy READ busy)
    Q_PROPERTY(bool storesLoading READ storesLoading)
    Q_PROPERTY(bool storesFailed READ storesFailed)
    Q_PROPERTY(bool storesEmpty READ storesEmpty)
    Q_PROPERTY(QString storesMessage MEMBER storesMessage)
    Q_PROPERTY(bool loadingMore MEMBER loadingMore)
    Q_PROPERTY(bool hasMore MEMBER hasMore)
    Q_PROPERTY(bool isMarketplace MEMBER isMarketplace)
    Q_PROPERTY(int troubledCount MEMBER troubledCount)
    Q_PROPERTY(QString channelType MEMBER channelType)
    Q_PROPERTY(int tabIndex READ tabIndex)
    Q_PROPERTY(QVariant selectedChannel READ selectedChannelValue)
    Q_PROPERTY(QVariant omnichannelChannel READ omnichannelChannelValue)
    Q_PROPERTY(int origin MEMBER origin)
    Q_PROPERTY(QString search MEMBER search)
    Q_PROPERTY(QVariant status READ statusValue)
    Q_PROPERTY(bool filtered READ filtered)
    Q_PROPERTY(bool groupsLoading READ groupsLoading)
    Q_PROPERTY(bool groupsLoaded READ groupsLoaded)
    Q_PROPERTY(bool failed READ hasFailed)
    Q_PROPERTY(int channelCount READ channelCount)
    Q_PROPERTY(bool omnichannelLoading READ omnichannelLoading)
    Q_PROPERTY(int omnichannelCount READ omnichannelCount)
    Q_PROPERTY(bool connecting READ connecting)
    Q_PROPERTY(bool connectingOmnichannel READ connectingOmnichannel)
    Q_PROPERTY(QVariantList integrationTypes READ integrationTypeValues)
    Q_PROPERTY(bool integrationTypesLoading READ integrationTypesLoading)
    Q_PROPERTY(QString url MEMBER url)
    // The same address under a name QML does not take for its own `url` type.
    Q_PROPERTY(QString pageAddress READ pageAddress)
    Q_PROPERTY(QVariant connectChannelId READ connectChannelIdValue)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int failedOperation MEMBER failedOperation)
    Q_PROPERTY(bool storeListShown READ storeListShown)
    Q_PROPERTY(bool omnichannelShown READ omnichannelShown)
    Q_PROPERTY(bool connectSucceeded READ connectSucceeded)
    Q_PROPERTY(bool connectFailed READ connectFailed)
    Q_PROPERTY(bool omnichannelConnected READ omnichannelConnected)
    Q_PROPERTY(bool tokopediaConnected READ tokopediaConnected)
public:
    enum Kind {
        initial,
        loading,
        storeLoaded,
        groupChannelLoading,
        groupChannelLoaded,
        totalIssue,
        changeStatus,
        connectLoading,
        connectSuccess,
        connectTokopediaSuccess,
        integrationTypeLoading,
        integrationTypeLoaded,
        groupChannelView,
        storeView,
        omnichannelView,
        omnichannelStoresLoading,
        omnichannelStoresLoaded,
        connectOmnichannelLoading,
        connectOmnichannelSuccess,
        storesIssueLoading,
        storesIssueHasData,
        // The inbox's Tokopedia renewal.
        renewLoading,
        failed
    };
    Q_ENUM(Kind)

    // The desktop channel screen's three views; `noView` for a holder that shows no page.
    enum View { noView, choiceView, storeListView, omnichannelListView };
    Q_ENUM(View)

    // What a failure belongs to, so a dialog reacts only to its own request.
    enum Operation {
        noOperation,
        storesOperation,
        groupsOperation,
        totalIssueOperation,
        statusOperation,
        connectOperation,
        integrationOperation,
        omnichannelStoresOperation,
        connectOmnichannelOperation,
        storesIssueOperation,
        renewOperation
    };
    Q_ENUM(Operation)

    int kind = initial;
    int view = noView;
    // The store table's rows (all pages so far) or, for the inbox, the troubled stores.
    RowList<ChannelStoreEntity> stores;
    // The backend's count of troubled stores of the inbox list.
    int total = 0;
    bool loadingMore = false;
    bool hasMore = true;
    qint64 page = 1;
    // How the store table's page 1 went, apart from `kind`, which later operations replace;
    // `storesMessage` is the failure's text.
    DataStatusEnum storesStatus = DataStatusEnum::idle;
    QString storesMessage;
    bool isMarketplace = false;
    // Troubled stores of the selected channel.
    int troubledCount = 0;
    QString channelType = QStringLiteral("MARKETPLACE");
    std::optional<ChannelEntity> selectedChannel;
    std::optional<ChannelEntity> omnichannelChannel;
    int origin = 0;
    // The filter the store table's requests carry; no status set sends the empty text.
    QString search;
    std::optional<QString> status;
    QList<ChannelEntity> channels;
    QList<OmnichannelEntity> omnichannelStores;
    QList<IntegrateChannelEntity> integrationTypes;
    // The authorisation page of the last connect; 131076 for TikTok Shop's.
    QString url;
    std::optional<qint64> connectChannelId;
    std::optional<OmnichannelEntity> connectedStore;
    // The server's text of a connect, or the failure's text.
    QString message;
    int failedOperation = noOperation;

    int count() const { return int(stores.size()); }
    bool busy() const {
        return kind == storesIssueLoading || kind == connectLoading || kind == renewLoading;
    }
    bool storesLoading() const { return storesStatus == DataStatusEnum::loading; }
    // Page 1 failed with no store listed: the failure takes the table's place.
    bool storesFailed() const { return storesStatus == DataStatusEnum::failed && stores.isEmpty(); }
    bool storesEmpty() const { return storesStatus == DataStatusEnum::loaded && stores.isEmpty(); }
    int tabIndex() const { return channelType == QLatin1String("MARKETPLACE") ? 0 : 1; }
    bool filtered() const { return !search.isEmpty() || status.has_value(); }
    bool groupsLoading() const { return kind == groupChannelLoading; }
    QString pageAddress() const { return url; }
    bool groupsLoaded() const { return kind == groupChannelLoaded; }
    bool hasFailed() const { return kind == failed; }
    int channelCount() const { return int(channels.size()); }
    bool omnichannelLoading() const { return kind == omnichannelStoresLoading; }
    int omnichannelCount() const { return int(omnichannelStores.size()); }
    bool connecting() const { return kind == connectLoading; }
    bool integrationTypesLoading() const { return kind == integrationTypeLoading; }
    bool connectingOmnichannel() const { return kind == connectOmnichannelLoading; }
    bool storeListShown() const { return view == storeListView; }
    bool omnichannelShown() const { return view == omnichannelListView; }
    bool connectSucceeded() const { return kind == connectSuccess; }
    bool connectFailed() const { return kind == failed && failedOperation == connectOperation; }
    bool omnichannelConnected() const { return kind == connectOmnichannelSuccess; }
    bool tokopediaConnected() const { return kind == connectTokopediaSuccess; }

    QVariant selectedChannelValue() const { return mapOrNull(selectedChannel); }
    QVariant omnichannelChannelValue() const { return mapOrNull(omnichannelChannel); }
    QVariant statusValue() const {
        return status ? QVariant(*status) : QVariant::fromValue(nullptr);
    }
    QVariant connectChannelIdValue() const {
        return connectChannelId ? QVariant(*connectChannelId) : QVariant::fromValue(nullptr);
    }
    QVariantList integrationTypeValues() const;

    ChannelState with(int next) const {
        ChannelState copy = *this;
        copy.kind = next;
        return copy;
    }
    ChannelState failedIn(int operation, QString text) const {
        ChannelState copy = with(failed);
        copy.failedOperation = operation;
        copy.message = std::move(text);
        copy.loadingMore = false;
        return copy;
    }

    bool operator==(const ChannelState&) const = default;

private:
    static QVariant mapOrNull(const std::optional<ChannelEntity>& channel) {
        return channel ? QVariant(channel->toVariantMap()) : QVariant::fromValue(nullptr);
    }
};
