#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/buyer_profile/buyer_profile_state.h"

#include <QCoro/QCoroTask>

class GetBuyerProfileUseCase;

// Loads the profile of the open conversation's buyer; the conversation screens refresh the
// buyer's inbox row from it and show a failure as an error toast. A newer load drops the reply
// of an older one, so a fast switch between buyers ends with the last buyer's profile.
class BuyerProfileCubit : public PELNARI_CUBIT(BuyerProfileState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(BuyerProfileCubit, BuyerProfileState)
public:
    explicit BuyerProfileCubit(QObject* parent = nullptr);
    explicit BuyerProfileCubit(GetBuyerProfileUseCase& profile, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails. A failure carries the
    // server's text, or the general error text when there is none.
    QCoro::Task<> getProfile(qint64 buyerId);
    Q_INVOKABLE void loadProfile(qint64 buyerId);

private:
    GetBuyerProfileUseCase& m_profile;
};
