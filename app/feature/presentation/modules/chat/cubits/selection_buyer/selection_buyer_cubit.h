#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/selection_buyer/selection_buyer_state.h"

// The multi-selection of conversations for a bulk action. It sets no upper bound: the list
// screen limits the picking.
class SelectionBuyerCubit : public PELNARI_CUBIT(SelectionBuyerState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SelectionBuyerCubit, SelectionBuyerState)
public:
    explicit SelectionBuyerCubit(QObject* parent = nullptr)
        : Cubit(SelectionBuyerState{}, parent) {}

    // Starts a selection of `type` with nothing picked, or with none ends the selection.
    void setType(std::optional<BuyerSelectionTypeEnum> type) { emitState({type, {}}); }
    // For QML: starts (true) or ends (false) picking conversations to mark read.
    Q_INVOKABLE void setReadChatSelection(bool on) {
        setType(on ? std::optional(BuyerSelectionTypeEnum::readChat) : std::nullopt);
    }
    // An id already picked changes nothing.
    Q_INVOKABLE void addBuyer(qint64 buyerId);
    // Removes the first occurrence.
    Q_INVOKABLE void removeBuyer(qint64 buyerId);
};
