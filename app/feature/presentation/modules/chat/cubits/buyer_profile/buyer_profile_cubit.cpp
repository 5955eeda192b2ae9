#include "cubits/buyer_profile/buyer_profile_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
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
    emitState({DataStatusEnum::loading, std::nullopt, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    ProfileParam param;
    param.buyerId = buyerId;
    QCoro::Task<ActionOutcome<BuyerProfileEntity>> work = attempt(m_profile.invoke(param));
    ActionOutcome<BuyerProfileEntity> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.value)
        emitState({DataStatusEnum::loaded, std::move(outcome.value), {}});
    else
        emitState({DataStatusEnum::failed, std::nullopt,
                   outcome.failure->messageOr(qtTrId("error_unknown"))});
}

void BuyerProfileCubit::loadProfile(qint64 buyerId) {
    runDetached(getProfile(buyerId));
}
