#pragma once

#include "feature/domain/entities/group/group_entity.h"

#include <QString>
#include <QVariantList>

// The texts and pictures of a group's row, in the current language.
namespace group_labels {

// "3 Agen"; "-" for none (the table) or "0 Agen" (the cards, `zeroCounts`).
QString agentsLabel(const GroupEntity& group, bool zeroCounts);
// No store: "-" or "0 Toko"; one: its name ("-" without one); more: their number.
QString storesLabel(const GroupEntity& group, bool zeroCounts);
// The channel icon of a group's only store; empty otherwise.
QString storeIcon(const GroupEntity& group);
// Every store as a tooltip row: {image: channel icon, text: name or "-"}.
QVariantList storeTips(const GroupEntity& group);
// A failed delete's text: a group still in use says so in our words.
QString deleteFailureText(const QString& message);

} // namespace group_labels
