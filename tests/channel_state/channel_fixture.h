/*
 * Builds a ChannelCubit from the use cases the app fixture hands out, runs it against the fake
 * backend and records what it announces. The constructor sets language and translator before the
 * cubit exists; the cubit's signals then fill kinds and effects, while finished counts network
 * replies. A test calls the cubit, waits on state() and uses last() or asked() to see what the
 * backend received. Faults from holdNext and answerNext have to be set before the call they are
 * meant for.
 */
#pragma once

#include "core/services/http/network_access.h"
#include "cubits/channel/channel_cubit.h"
#include "feature/domain/usecases/channel/change_status_store_use_case.h"
#include "feature/domain/usecases/channel/connect_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/channel/get_channels_group_use_case.h"
#include "feature/domain/usecases/channel/get_integrate_channel_use_case.h"
#include "feature/domain/usecases/channel/get_omnichannel_store_use_case.h"
#include "feature/domain/usecases/channel/get_stores_issue_use_case.h"
#include "feature/domain/usecases/channel/get_total_channel_issue_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_lazada_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_shopee_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tik_tok_use_case.h"
#include "feature/domain/usecases/marketplace/get_connect_tokopedia_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/recording_url_opener.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <memory>

// A channel holder over the app's locator and the fake backend, with every state kind and
// effect it announces recorded.
struct ChannelFixture {
    InboxActionFixture app;
    RecordingUrlOpener opener;
    std::unique_ptr<ChannelCubit> cubit;
    QList<int> kinds;
    QList<Effect> effects;
    // Initialised before the constructor body runs, so it counts replies from before the cubit
    // exists. Set against the number of recorded requests, it tells whether a reply is still
    // outstanding.
    QSignalSpy finished{&sharedNetworkAccessManager(), &QNetworkAccessManager::finished};

    ChannelFixture() {
        app.useScreenLanguage(QStringLiteral("id"));
        QCoreApplication::installTranslator(&app.texts->translator());
        cubit = std::make_unique<ChannelCubit>(
            ChannelCubit::UseCases{
                app.get<GetChannelStoresUseCase>(), app.get<GetChannelsGroupUseCase>(),
                app.get<GetConnectShopeeUseCase>(), app.get<GetConnectTokopediaUseCase>(),
                app.get<ChangeStatusStoreUseCase>(), app.get<GetIntegrateChannelUseCase>(),
                app.get<GetConnectLazadaUseCase>(), app.get<GetTotalChannelIssueUseCase>(),
                app.get<GetOmnichannelStoreUseCase>(), app.get<ConnectOmnichannelStoreUseCase>(),
                app.get<GetConnectTikTokUseCase>(), app.get<GetStoresIssueUseCase>(),
                app.get<RefreshTokenUseCase>()},
            opener);
        // The kind is read while the signal is being delivered, so a short-lived loading state
        // still leaves its entry.
        QObject::connect(cubit.get(), &CubitBase::stateChanged, cubit.get(),
                         [this] { kinds.append(cubit->state().kind); });
        QObject::connect(cubit.get(), &CubitBase::effect, cubit.get(),
                         [this](const Effect& effect) { effects.append(effect); });
    }

    // The locator's services go with the fixture: every request is answered first.
    ~ChannelFixture() {
        // A held request does not finish until it is released, so the release comes before the
        // wait, which gives up after ten seconds.
        backend().releaseHeldRequests();
        (void)QTest::qWaitFor([this] { return finished.size() >= backend().requests().size(); },
                              10000);
        // The translator belongs to app.texts, so it is taken out before app is destroyed.
        QCoreApplication::removeTranslator(&app.texts->translator());
    }

    FakeBackend& backend() { return app.backend(); }
    const ChannelState& state() const { return cubit->state(); }
    qsizetype asked(const QString& path) const { return app.requestsTo(path); }
    // QList::last() needs a non-empty list: call this only once a request to the path has been
    // recorded.
    RecordedRequest last(const QString& path) const {
        return app.app.http.backend.requestsTo(path).last();
    }
    // The fault is used up by one matching request; a later one gets the backend's normal answer.
    void holdNext(const QByteArray& method, const QString& pattern) {
        backend().injectFault(method, pattern, FakeFault::hanging().limitedTo(1));
    }
    void answerNext(const QByteArray& method, const QString& pattern, int status,
                    const QByteArray& body) {
        backend().injectFault(method, pattern, FakeFault::withStatus(status, body).limitedTo(1));
    }
    // A row without an id shows up as -1, so it still counts in comparisons.
    QList<qint64> storeIds() const {
        QList<qint64> ids;
        for (const ChannelStoreEntity& store : state().stores)
            ids.append(store.storeId.value_or(-1));
        return ids;
    }
    // The groups of the marketplace tab, loaded.
    bool loadGroups() {
        cubit->getAllChannelsGroup();
        // A QTRY macro returns without a value and cannot be used in a bool function, so the
        // caller wraps this result in QVERIFY.
        return QTest::qWaitFor([&] { return state().kind == ChannelState::groupChannelLoaded; },
                               10000);
    }
};
