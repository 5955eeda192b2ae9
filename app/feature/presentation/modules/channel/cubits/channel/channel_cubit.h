#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/channel/channel_list_models.h"
#include "cubits/channel/channel_state.h"

#include <QHash>
#include <QUrl>
#include <QVariantMap>
#include <map>

struct ChannelStoreParam;
struct StoreIssueEntity;
struct TokopediaParam;

class ChangeStatusStoreUseCase;
class ConnectOmnichannelStoreUseCase;
class GetChannelStoresUseCase;
class GetChannelsGroupUseCase;
class GetConnectLazadaUseCase;
class GetConnectShopeeUseCase;
class GetConnectTikTokUseCase;
class GetConnectTokopediaUseCase;
class GetIntegrateChannelUseCase;
class GetOmnichannelStoreUseCase;
class GetStoresIssueUseCase;
class GetTotalChannelIssueUseCase;
class RefreshTokenUseCase;
class UrlOpener;

// The seller's stores on the sales channels: the channel groups, one channel's store table
// with its filter and paging, switching a store on or off, the back-office stores and their
// connection, the marketplace authorisations, and the inbox's expiring stores with their
// re-authorisation. Browser authorisations are opened here with a state of ours; a returning
// "pnchat" link with that state reloads what is shown, and the connection is announced only
// once the reload shows a store that is new or no longer expired.
class ChannelCubit : public PELNARI_CUBIT(ChannelState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChannelCubit, ChannelState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
    Q_PROPERTY(KeyedListModelBase* channels READ channelModel CONSTANT)
    Q_PROPERTY(KeyedListModelBase* omnichannelStores READ omnichannelModel CONSTANT)
public:
    using RowModel = ChannelListModels::RowModel;

    // The store table asks for this many stores a page.
    static constexpr int storePageSize = 25;

    struct UseCases {
        GetChannelStoresUseCase& stores;
        GetChannelsGroupUseCase& groups;
        GetConnectShopeeUseCase& shopee;
        GetConnectTokopediaUseCase& tokopedia;
        ChangeStatusStoreUseCase& changeStatus;
        GetIntegrateChannelUseCase& integrations;
        GetConnectLazadaUseCase& lazada;
        GetTotalChannelIssueUseCase& totalIssue;
        GetOmnichannelStoreUseCase& omnichannelStores;
        ConnectOmnichannelStoreUseCase& connectOmnichannel;
        GetConnectTikTokUseCase& tikTok;
        GetStoresIssueUseCase& storesIssue;
        RefreshTokenUseCase& refresh;
    };

    explicit ChannelCubit(QObject* parent = nullptr);
    ChannelCubit(UseCases useCases, UrlOpener& opener, QObject* parent = nullptr);

    RowModel& rows() { return m_models.rows; }
    KeyedListModelBase* rowModel() { return &m_models.rows; }
    KeyedListModelBase* channelModel() { return &m_models.channels; }
    KeyedListModelBase* omnichannelModel() { return &m_models.omnichannel; }

    // One page of stores. Page 1 replaces the rows and announces loading first; any later
    // page is the next one by the rows shown, and adds only the stores not shown yet; an
    // empty or short page, or one with no new store, ends the paging. A newer page request
    // drops the reply of an older one. An empty or non-numeric channel id asks for
    // every channel.
    Q_INVOKABLE void getStores(const QString& channelId, const QString& channelType, int page,
                               int perPage = 10, const QString& search = {},
                               const QString& status = {});
    Q_INVOKABLE void
    getAllChannelsGroup(const QString& channelType = QStringLiteral("MARKETPLACE"));
    Q_INVOKABLE void getTotalChannelIssue(qint64 channelId);
    // Switches a listed store at once; the row goes back when the backend refuses, and shows
    // what the server holds when the answer was lost (read_back.h).
    Q_INVOKABLE void onChangeStatus(qint64 storeId, bool status);
    // The connect dialogs' requests. A failure is an error toast with its text; a form that
    // is not complete (Lazada: a store name and an e-mail address the fields accept) is the
    // "invalid data" toast and sends nothing. Tokopedia connects at once and says so.
    // The forms answer false when they sent nothing.
    Q_INVOKABLE void onConnectShopee();
    Q_INVOKABLE void onConnectTikTok();
    Q_INVOKABLE bool onConnectLazada(const QString& shopName, const QString& email);
    // The Tokopedia form: shopType, shopName, shopId, appId, clientId, clientSecret and
    // integrateType; the name, the Shop ID and, but for an official store, a numeric type
    // are needed.
    Q_INVOKABLE bool onConnectTokopedia(const QVariantMap& form);
    void onConnectTokopedia(const TokopediaParam& param);
    Q_INVOKABLE void getIntegrateChannel();
    // The back-office stores of a channel; the backend sends them all at once, whatever page.
    Q_INVOKABLE void getOmnichannelStores(qint64 channelId, int page = 1);
    // Connects a listed back-office store; a store without an id is never sent.
    Q_INVOKABLE void onConnectOmnichannelStore(qint64 storeId);
    Q_INVOKABLE void getStoresIssue();

    // The desktop screen's views. A channel is named by its id among the listed ones.
    Q_INVOKABLE void setViewAddIntegrateChannel();
    Q_INVOKABLE void setViewChannelList(qint64 channelId);
    // Opens the back-office view of a channel and reads its stores.
    Q_INVOKABLE void setViewAddOmnichannel(qint64 channelId, int origin);
    // The back action of the back-office view: to the choice (origin 1) or to the channel.
    Q_INVOKABLE void leaveOmnichannel();
    // Add New of a channel: Tokopedia stores come from the back office (`origin` 1 from the
    // channel choice, 2 from the channel's stores); the others are connected through their
    // marketplace's dialog, asked for as the "marketplaceConnect" dialog effect.
    Q_INVOKABLE void addStore(qint64 channelId, int origin);
    // 0 marketplace, 1 social commerce.
    Q_INVOKABLE void selectTab(int index);
    // The phone store page: one channel's stores, `perPage` a page, without the channel
    // groups (its holder has none).
    Q_INVOKABLE void showChannelStores(qint64 channelId, const QString& channelName,
                                       const QString& channelType, int perPage);

    // The store list of the selected channel, a page as long as the screen's, with the applied
    // filter.
    // Clears the filter and loads page 1 and the troubled count again (without a selected
    // channel: the channel groups).
    Q_INVOKABLE void resetStores();
    // `status` null: no status chosen, sent as the empty text.
    Q_INVOKABLE void applyStoreFilter(const QString& search, const QVariant& status);
    Q_INVOKABLE void showTroubledStores();
    Q_INVOKABLE void refreshStores();
    Q_INVOKABLE void loadMoreStores();

    // Starts the re-authorisation of a listed store by its channel; other channels do nothing.
    Q_INVOKABLE void reauthorize(qint64 storeId);
    // A store's re-authorisation dialog: a new browser authorisation of the `reauthorization`
    // kind 1 to 3 (Lazada with the store's name and e-mail address); a failure is the
    // "re-authorisation failed" toast.
    Q_INVOKABLE void reauthorizeInBrowser(int kind, const QString& shopName, const QString& email);
    // The dialog that asked closed: a success of the running connection is announced no more;
    // a failure still is.
    Q_INVOKABLE void connectUnwatched();
    // A "pnchat" link that reached the program. It counts only as a "connect" or
    // "shop-connected" segment carrying the state issued with an opened page, and without an
    // error in its query.
    Q_INVOKABLE void authorisationReturned(const QUrl& link);

    // Which re-authorisation a store of this channel has: 0 none, 1 Shopee, 2 TikTok Shop,
    // 3 Lazada (browser authorisations), 4 Tokopedia (through the back office).
    Q_INVOKABLE int reauthorization(qint64 channelId) const;

    // https only; plain http only for the loopback the tests serve.
    static bool isAuthorisationAddress(const QUrl& url);

signals:
    // A link came back for a page opened here, with or without the marketplace's consent.
    void authorisationFinished();

private:
    void leaveStoreList(ChannelState& next);
    // Whether each known store is troubled, by store id.
    using StoreMarks = QHash<qint64, bool>;

    enum class Reload { issueList, groups, stores };

    struct Pending {
        // The inbox's re-authorised store, judged by the troubled list; none on the channel
        // page, which judges by `before`.
        std::optional<qint64> storeId;
        QString success;
        // Empty: a store still troubled is not worth a message.
        QString failure;
        // The stores known when the page was opened.
        StoreMarks before;
    };

    // Asks for page 1, or the next page by the rows shown, with the filter of `next`, which
    // becomes the state at once.
    void loadStorePage(bool first, ChannelState next);
    // Page `page` of the store table with the filter of `shown`.
    ChannelStoreParam storeQuery(const ChannelState& shown, qint64 page) const;
    void storesArrived(const QList<ChannelStoreEntity>& page, bool first);
    void groupsArrived(const QList<ChannelEntity>& channels);
    // What a failed authorisation request tells: nothing (a list's re-authorisation), its
    // own text (a connect dialog) or the re-authorisation's failure (a store's dialog).
    enum class FailureToast { none, failureText, reauthorizeFailed };
    void requestAuthorisation(std::optional<qint64> storeId, QCoro::Task<QString> work,
                              std::optional<qint64> channelId, FailureToast told);
    void connectFailed(const RequestFailure& failure);
    void openAuthorisation(const QString& address, std::optional<qint64> storeId,
                           std::optional<qint64> channelId);
    void renew(const ChannelStoreEntity& store);
    void listed(const StoreIssueEntity& issue);
    void confirmReturns(const StoreMarks& now);
    void fail(int operation, const QString& text, bool toast = true);
    std::optional<ChannelEntity> channelById(qint64 channelId) const;
    StoreMarks knownStores() const;

    UseCases m_useCases;
    UrlOpener& m_opener;
    ChannelListModels m_models;
    RequestLane m_storeLoads;
    RequestLane m_groupLoads;
    RequestLane m_issueCounts;
    RequestLane m_connects;
    // What the outcome of the request on m_connects tells.
    FailureToast m_connectTold = FailureToast::none;
    // The dialog that asked still shows; only then is a Tokopedia connection announced.
    bool m_connectWatched = true;
    RequestLane m_omnichannelLoads;
    RequestLane m_integrations;
    RequestLane m_baseline;
    // One lane per store: a second switch of a store supersedes the first, others stay.
    std::map<qint64, RequestLane> m_statusChanges;
    // The query of the store table's pages after page 1.
    QString m_storeChannelId;
    QString m_storeChannelType;
    int m_storePerPage = 10;
    // The selected channel's page length: the desktop table's, or the phone list's.
    int m_listPageSize = storePageSize;
    Reload m_reload = Reload::issueList;
    // Stores known before a connection when the page had not listed any yet.
    std::optional<StoreMarks> m_baselineStores;
    // The states issued with opened authorisation pages.
    QHash<QString, Pending> m_issued;
    QList<Pending> m_confirming;
};
