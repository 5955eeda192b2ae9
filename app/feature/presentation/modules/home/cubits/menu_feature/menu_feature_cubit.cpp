#include "cubits/menu_feature/menu_feature_cubit.h"

#include "core/constants/enums/menu_main_enum.h"

MenuFeatureCubit::MenuFeatureCubit(QObject* parent)
    : Cubit(MenuFeatureState{}, parent) {
    emitState(MenuFeatureState{MenuFeatureState::changed_, int(MenuTabletEnum::agentGroup), {}});
}

void MenuFeatureCubit::selectMenu(int entry) {
    emitState(MenuFeatureState{MenuFeatureState::loading, state().entry, {}});
    if (entry < int(MenuTabletEnum::agentGroup) || entry > int(MenuTabletEnum::aiChatAssistant)) {
        emitState(
            MenuFeatureState{MenuFeatureState::failed, state().entry, qtTrId("error_unknown")});
        emitEffect(Effect::toastError(state().message));
        return;
    }
    emitState(MenuFeatureState{MenuFeatureState::changed_, entry, {}});
}
