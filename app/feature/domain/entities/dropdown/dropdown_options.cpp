/*
 * Builds a dropdown option from a store.
 */
#include "feature/domain/entities/dropdown/dropdown_options.h"

#include "feature/domain/entities/store/channel_store_entity.h"

namespace dropdown_options {

DropdownItemEntity store(const ChannelStoreEntity& store) {
    const auto logo = store.getIconAssetChannel();
    // Values follow the member order of DropdownItemEntity: value, label, colour, leadingVisual. A
    // store without a logo gets an invalid QVariant.
    return {store.storeId ? QString::number(*store.storeId) : QString(),
            store.storeName.value_or(QString()), std::nullopt, logo ? QVariant(*logo) : QVariant()};
}

} // namespace dropdown_options
