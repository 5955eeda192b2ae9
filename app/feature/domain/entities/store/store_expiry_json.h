#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>

// "store_expired_at" is the one store key parsed into a date-time instead of kept as text.
namespace store_expiry_json {

// Empty for an absent or null key; a text that is no ISO-8601 date-time fails the read.
std::optional<QDateTime> read(const QJsonObject& json);
// ISO-8601 text with milliseconds ("Z" for a UTC time), or null.
QJsonValue write(const std::optional<QDateTime>& at);

} // namespace store_expiry_json
