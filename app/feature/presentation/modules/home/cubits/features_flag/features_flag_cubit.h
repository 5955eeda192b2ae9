#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/features_flag/features_flag_state.h"

class AccountHelper;
class GetFeaturesFlagUseCase;

// Which management modules the signed-in user is offered: the tenant's feature keys turned
// into the phone and desktop menus by the cached user's role. Every load starts over.
class FeaturesFlagCubit : public PELNARI_CUBIT(FeaturesFlagState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(FeaturesFlagCubit, FeaturesFlagState)
public:
    explicit FeaturesFlagCubit(QObject* parent = nullptr);
    FeaturesFlagCubit(GetFeaturesFlagUseCase& flags, AccountHelper& account,
                      QObject* parent = nullptr);

    Q_INVOKABLE void getFeaturesFlag();
    // Whether the tenant has the AI chat assistant, whatever the user's role.
    Q_INVOKABLE bool haveAiChatAssistant() const;

private:
    // The keys with the menus of the signed-in user's role.
    FeaturesFlagState withMenus(const QStringList& keys) const;

    GetFeaturesFlagUseCase& m_flags;
    AccountHelper& m_account;
};
