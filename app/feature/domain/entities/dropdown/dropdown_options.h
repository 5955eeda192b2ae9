#pragma once

#include "feature/domain/entities/dropdown/dropdown_item_entity.h"

#include <QList>

struct ChannelStoreEntity;

// The fixed option lists and the store option of the system's dropdowns.
namespace dropdown_options {

// The store id as text, its name (the empty text for none) and the channel logo.
DropdownItemEntity store(const ChannelStoreEntity& store);

} // namespace dropdown_options
