#include "cubits/features_flag/features_flag_cubit.h"

#include "cubits/features_flag/feature_menus.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/usecases/whitelist/get_features_flag_use_case.h"
#include "injection/service_locator.h"

namespace {

template <typename E>
QList<int> positions(const QList<E>& entries) {
    QList<int> out;
    out.reserve(entries.size());
    for (E entry : entries)
        out.append(int(entry));
    return out;
}

} // namespace

FeaturesFlagCubit::FeaturesFlagCubit(QObject* parent)
    : FeaturesFlagCubit(di().get<GetFeaturesFlagUseCase>(), di().get<AccountHelper>(), parent) {}

FeaturesFlagCubit::FeaturesFlagCubit(GetFeaturesFlagUseCase& flags, AccountHelper& account,
                                     QObject* parent)
    : Cubit(FeaturesFlagState{}, parent)
    , m_flags(flags)
    , m_account(account) {
    // The menus follow the role: a user who arrives (or changes) after the keys gets his own.
    // A user who leaves (sign-out) leaves them as they are: the frame is on its way out, and
    // the menus for no user would make a module page that asks the backend without a session.
    connect(&m_account, &AccountHelper::userChanged, this, [this] {
        if (state().hasData() && m_account.user())
            emitState(withMenus(state().keys));
    });
}

FeaturesFlagState FeaturesFlagCubit::withMenus(const QStringList& keys) const {
    const auto& user = m_account.user();
    const FeatureMenus menus =
        FeatureMenus::fromKeys(keys, user ? std::optional(user->roleId) : std::nullopt);
    return FeaturesFlagState{
        FeaturesFlagState::hasData_, keys, positions(menus.mobile), positions(menus.tablet), {}};
}

void FeaturesFlagCubit::getFeaturesFlag() {
    emitState(FeaturesFlagState{FeaturesFlagState::loading_, {}, {}, {}, {}});
    request(
        m_flags.invoke(),
        [this](const FeatureFlagEntity& flags) {
            emitState(withMenus(flags.activeFeatures.value_or(QStringList())));
        },
        [this](const RequestFailure& failure) {
            emitState(FeaturesFlagState{FeaturesFlagState::failed_, {}, {}, {}, failure.message});
        });
}

bool FeaturesFlagCubit::haveAiChatAssistant() const {
    return state().hasData() && state().keys.contains(QStringLiteral("ai-chat-assistant"));
}
