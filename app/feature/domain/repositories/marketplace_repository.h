#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct ChannelStoreEntity;
struct ConnectLazadaParam;
struct TokopediaParam;

// Marketplace authorisation of the seller's stores.
class MarketplaceRepository {
public:
    // What refreshToken answers when it sends nothing: a store without id, a channel that is
    // no marketplace. Results, not errors: the caller counts only the backend's "success" as
    // a renewal and shows its own failure text for anything else.
    static QString storeIdNotFound() { return QStringLiteral("Store id not found"); }
    static QString channelIdNotFound() { return QStringLiteral("Channel id not found"); }
    static bool nothingSent(const QString& answer) {
        return answer == storeIdNotFound() || answer == channelIdNotFound();
    }

    virtual ~MarketplaceRepository() = default;

    virtual QCoro::Task<QString> getConnectLazada(const ConnectLazadaParam& param) = 0;
    virtual QCoro::Task<QString> getConnectShopee() = 0;
    virtual QCoro::Task<QString> getConnectTikTok() = 0;
    virtual QCoro::Task<QString> getConnectTokopedia(const TokopediaParam& param) = 0;
    // Renews a store's authorisation on its marketplace, chosen by the store's channel.
    virtual QCoro::Task<QString> refreshToken(const ChannelStoreEntity& store) = 0;
};
