#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/store_issues/channel_state.h"

#include <QHash>
#include <QUrl>

struct StoreIssueEntity;

class GetConnectLazadaUseCase;
class GetConnectShopeeUseCase;
class GetConnectTikTokUseCase;
class GetStoresIssueUseCase;
class RefreshTokenUseCase;
class UrlOpener;

// The expiring stores and their re-authorisation: Lazada, Shopee and TikTok Shop through the
// marketplace's page in the browser, Tokopedia by a token renewal on the server. A renewal or
// a returning browser authorisation is announced only once the reloaded list no longer holds
// the store.
class ChannelCubit : public PELNARI_CUBIT(ChannelState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ChannelCubit, ChannelState)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
public:
    using RowModel = KeyedListModel<ChannelStoreEntity, qint64>;

    struct UseCases {
        GetStoresIssueUseCase& storesIssue;
        GetConnectLazadaUseCase& lazada;
        GetConnectShopeeUseCase& shopee;
        GetConnectTikTokUseCase& tikTok;
        RefreshTokenUseCase& refresh;
    };

    explicit ChannelCubit(QObject* parent = nullptr);
    ChannelCubit(UseCases useCases, UrlOpener& opener, QObject* parent = nullptr);

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }

    Q_INVOKABLE void getStoresIssue();
    // Starts the re-authorisation of a listed store by its channel; other channels do nothing.
    Q_INVOKABLE void reauthorize(qint64 storeId);
    // A "pnchat" link that reached the program. It counts only as a "connect" or
    // "shop-connected" path segment carrying the state issued with an opened page.
    Q_INVOKABLE void authorisationReturned(const QUrl& link);

    // https only; plain http only for the loopback the tests serve.
    static bool isAuthorisationAddress(const QUrl& url);

private:
    struct Pending {
        qint64 storeId = -1;
        QString success;
        // Empty: a store still listed is not worth a message.
        QString failure;
    };

    void requestAuthorisation(qint64 storeId, QCoro::Task<QString> work);
    void openAuthorisation(const QString& address, qint64 storeId);
    void renew(const ChannelStoreEntity& store);
    void listed(const StoreIssueEntity& issue);
    void showRows();

    UseCases m_useCases;
    UrlOpener& m_opener;
    RowModel m_rows;
    RequestLane m_connects;
    // The states issued with opened authorisation pages, each with its store.
    QHash<QString, qint64> m_issued;
    QList<Pending> m_confirming;
};
