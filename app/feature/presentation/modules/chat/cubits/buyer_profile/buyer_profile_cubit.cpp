/*
 * Turns a request for one buyer's profile into published states: loading first, then loaded with
 * the profile or failed with a text. loadProfile starts getProfile without waiting for it, and the
 * requests share the lane m_requests.
 */
#include "cubits/buyer_profile/buyer_profile_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/utils/detached_task.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/usecases/buyer/get_buyer_profile_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

BuyerProfileCubit::BuyerProfileCubit(QObject* parent)
    : BuyerProfileCubit(di().get<GetBuyerProfileUseCase>(), parent) {}

BuyerProfileCubit::BuyerProfileCubit(GetBuyerProfileUseCase& profile, QObject* parent)
    : Cubit(BuyerProfileState{}, parent)
    , m_profile(profile) {}

QCoro::Task<> BuyerProfileCubit::getProfile(qint64 buyerId) {
    // This state carries no profile, so the previous buyer's is gone before the new reply arrives
    // and does not come back if the request fails.
    emitState({DataStatusEnum::loading, std::nullopt, {}});
    ProfileParam param;
    param.buyerId = buyerId;
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_profile, param),
        [this](BuyerProfileEntity profile) {
            emitState({DataStatusEnum::loaded, std::move(profile), {}});
        },
        [this](const RequestFailure& failure) {
            emitState({DataStatusEnum::failed, std::nullopt,
                       failure.serverMessageOr(qtTrId("error_unknown"))});
        });
}

void BuyerProfileCubit::loadProfile(qint64 buyerId) {
    runDetached(getProfile(buyerId));
}
