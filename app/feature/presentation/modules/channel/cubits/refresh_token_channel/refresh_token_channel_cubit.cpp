/*
 * Runs a store's re-authorisation as one sequence: emit loading, check the id, send the request,
 * then end in settle, which shows the toast and emits the final state. The two entity methods
 * differ in the id they need and in how they judge the reply. The overloads taking plain ids wrap
 * them in an otherwise default entity and follow the same path.
 */
#include "cubits/refresh_token_channel/refresh_token_channel_cubit.h"

#include "cubits/channel/channel_log.h"
#include "feature/domain/entities/store/channel_store_entity.h"
#include "feature/domain/entities/store/connect_omnichannel_stores_param.h"
#include "feature/domain/repositories/marketplace_repository.h"
#include "feature/domain/usecases/channel/connect_omnichannel_store_use_case.h"
#include "feature/domain/usecases/marketplace/refresh_token_use_case.h"
#include "injection/service_locator.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Serves twice: the backend's answer must equal it exactly, and it is the message of every
// successful state.
const QString renewedText = u"success"_s;
const QString refusedText = u"failed"_s;

// The failure's message is used only when it is marked as its own text and is not empty; otherwise
// the state carries the plain "failed".
QString refreshFailureText(const RequestFailure& failure) {
    return failure.ownText && !failure.message.isEmpty() ? failure.message : refusedText;
}

} // namespace

RefreshTokenChannelCubit::RefreshTokenChannelCubit(QObject* parent)
    : RefreshTokenChannelCubit(di().get<RefreshTokenUseCase>(),
                               di().get<ConnectOmnichannelStoreUseCase>(), parent) {}

// Both use cases are held by reference, so they must outlive this cubit.
RefreshTokenChannelCubit::RefreshTokenChannelCubit(
    RefreshTokenUseCase& refresh, ConnectOmnichannelStoreUseCase& connectOmnichannel,
    QObject* parent)
    : Cubit(RefreshTokenChannelState{}, parent)
    , m_refresh(refresh)
    , m_connectOmnichannel(connectOmnichannel) {}

// The toast depends only on success or failure. The more detailed message travels in the state
// alone, where the dialog can read it.
void RefreshTokenChannelCubit::settle(RefreshTokenChannelState outcome) {
    // The toast first: a success closes the dialog that shows it.
    emitEffect(outcome.succeeded() ? Effect::toastSuccess(qtTrId("reauthorize_success"))
                                   : Effect::toastError(qtTrId("reauthorize_failed")));
    // The outcome is moved away here, so it must not be read after this point.
    emitState(std::move(outcome));
}

// Loading is emitted before the id is checked, so a refused store also goes from loading to failed
// and listeners see the same sequence as for a real request.
void RefreshTokenChannelCubit::refreshTokenChannel(const ChannelStoreEntity& store) {
    emitState(RefreshTokenChannelState::of(RefreshTokenChannelState::loadingKind));
    // A missing id counts as 0, so none, 0 and -1 all stop here.
    if (store.storeId.value_or(0) <= 0) {
        qCWarning(lcChannels) << "re-authorisation not sent: the store has no id";
        settle(RefreshTokenChannelState::of(RefreshTokenChannelState::failedKind, refusedText));
        return;
    }
    request(
        invokeKeeping(m_refresh, store),
        [this](const QString& answer) {
            // A reply that arrived normally can still be a refusal. The comparison is exact and
            // case-sensitive, so "Success" would also count as failed.
            if (answer != renewedText) {
                // This choice affects the log line only; both cases settle as failed with the
                // plain text, and the answer itself never reaches the state.
                if (MarketplaceRepository::nothingSent(answer))
                    qCWarning(lcChannels).noquote() << "re-authorisation not sent:" << answer;
                else
                    qCWarning(lcChannels)
                        << "re-authorisation refused: the backend answered 200 with" << answer;
                settle(RefreshTokenChannelState::of(RefreshTokenChannelState::failedKind,
                                                    refusedText));
                return;
            }
            settle(RefreshTokenChannelState::of(RefreshTokenChannelState::success, renewedText));
        },
        [this](const RequestFailure& failure) {
            settle(RefreshTokenChannelState::of(RefreshTokenChannelState::failedKind,
                                                refreshFailureText(failure)));
        });
}

void RefreshTokenChannelCubit::refreshTokenOmniChannel(const ChannelStoreEntity& store) {
    emitState(RefreshTokenChannelState::of(RefreshTokenChannelState::loadingKind));
    const auto param = ConnectOmnichannelStoresParam::forStore(store);
    // The parameters may be missing altogether, so that is tested before the store id is read from
    // them.
    if (!param || param->storeId <= 0) {
        qCWarning(lcChannels) << "re-authorisation not sent: no back-office store";
        settle(RefreshTokenChannelState::of(RefreshTokenChannelState::failedKind, refusedText));
        return;
    }
    // The reply's text is ignored here, unlike in the marketplace renewal: reaching the success
    // handler is enough.
    request(
        invokeKeeping(m_connectOmnichannel, *param),
        [this](const QString&) {
            settle(RefreshTokenChannelState::of(RefreshTokenChannelState::success, renewedText));
        },
        [this](const RequestFailure& failure) {
            settle(RefreshTokenChannelState::of(RefreshTokenChannelState::failedKind,
                                                refreshFailureText(failure)));
        });
}

// Only these two ids are filled in, so the request cannot rely on any other field of the store.
void RefreshTokenChannelCubit::refreshTokenChannel(qint64 channelId, qint64 storeId) {
    ChannelStoreEntity store;
    store.channelId = channelId;
    store.storeId = storeId;
    refreshTokenChannel(store);
}

// Only the back-office id is set; whether it is enough is decided by the parameter check in the
// method called.
void RefreshTokenChannelCubit::refreshTokenOmniChannel(qint64 omniStoreId) {
    ChannelStoreEntity store;
    store.omniStoreId = omniStoreId;
    refreshTokenOmniChannel(store);
}
