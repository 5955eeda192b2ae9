#pragma once

#include "feature/domain/entities/dropdown/dropdown_item_entity.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QList>
#include <QStringList>

// The dropdown options of the buyer tags. Tags 1, 2 and 3 are the priorities HIGH, MED and LOW
// with their fixed colours; any other tag shows its own code in its own colour (the accent
// colour when it has none or an unreadable one). The leading visual is the chip:
// {"chip": text}, drawn in the option's colour.
namespace tag_options {

DropdownItemEntity option(const TagEntity& tag);
QList<DropdownItemEntity> options(const QList<TagEntity>& tags);
// Every chosen id equal to an option's value adds that option once more, in option order; ids
// without an option are dropped.
QList<DropdownItemEntity> chosen(const QList<DropdownItemEntity>& options,
                                 const QStringList& chosenIds);

} // namespace tag_options
