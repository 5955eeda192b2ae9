/*
 * Edits a copy of the selection and publishes it whole, keeping the order of picking.
 */
#include "cubits/selection_buyer/selection_buyer_cubit.h"

void SelectionBuyerCubit::addBuyer(qint64 buyerId) {
    if (state().isSelected(buyerId))
        return;
    SelectionBuyerState next = state();
    next.buyerIds.append(buyerId);
    emitState(std::move(next));
}

void SelectionBuyerCubit::removeBuyer(qint64 buyerId) {
    SelectionBuyerState next = state();
    // An id that isn't picked leaves the list unchanged.
    next.buyerIds.removeOne(buyerId);
    emitState(std::move(next));
}
