#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/need_admin/need_admin_state.h"

// Held by the inbox page beside its other holders; it has no operation, so its state never
// changes and no screen reads it.
class NeedAdminCubit : public PELNARI_CUBIT(NeedAdminState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(NeedAdminCubit, NeedAdminState)
public:
    explicit NeedAdminCubit(QObject* parent = nullptr)
        : Cubit(NeedAdminState{}, parent) {}
};
