#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/menu_feature/menu_feature_state.h"

// The chosen module of the feature menu page. It starts with agents and groups; choosing the
// module already chosen still publishes anew (a loading state comes between).
class MenuFeatureCubit : public PELNARI_CUBIT(MenuFeatureState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(MenuFeatureCubit, MenuFeatureState)
public:
    explicit MenuFeatureCubit(QObject* parent = nullptr);

    Q_INVOKABLE void selectMenu(int entry);
};
