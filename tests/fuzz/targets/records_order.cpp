#include "feature/domain/entities/order/order_detail_entity.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_history_entity.h"
#include "feature/domain/entities/order/order_item_entity.h"
#include "feature/domain/entities/order/order_step_entity.h"
#include "feature/domain/entities/order/tracking_info_entity.h"
#include "fuzz_records.h"

// The history's writer gives the id as a number, where the backend sends a text.
template <>
inline constexpr bool fuzz_records::writtenFormDiffers<OrderHistoryEntity> = true;

// Orders, their details, items, steps, history and tracking.
PELNARI_FUZZ_TARGET(records_order) {
    fuzz_records::readBody<OrderEntity, OrderDetailEntity, OrderItemEntity, OrderStepEntity,
                           OrderHistoryEntity, TrackingInfoEntity>(input);
}
