#pragma once

#include "feature/domain/entities/order/order_history_entity.h"
#include "feature/domain/entities/order/order_step_entity.h"

#include <QList>

// The progress view of an order from its present step: the six progress steps, done up to
// and including the present status, all with the present date. A cancelled order has the one
// step, not done; an unknown status (also "RETURNED") has all six done.
QList<OrderStepEntity> getSteps(const OrderStepEntity& currentStep);

// The status history as shown: the entries sorted by id, with the progress steps the history
// lacks filled in (done before the present status, pending after it). A history that ends
// cancelled or returned is shown as it is, sorted.
QList<OrderHistoryEntity> getStepsV2(const QList<OrderHistoryEntity>& history);
