/*
 * Reads and writes the expiry time under one shared key, keeping a missing time apart from a
 * malformed one.
 */
#include "feature/domain/entities/store/store_expiry_json.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace store_expiry_json {

namespace {
constexpr auto key = "store_expired_at"_L1;
}

std::optional<QDateTime> read(const QJsonObject& json) {
    const auto text = json::optString(json, key);
    if (!text)
        return std::nullopt;
    if (auto at = iso_date_time::parse(*text))
        return at;
    // Throwing here stops bad text from passing as a store that simply has no expiry time.
    throw JsonTypeError(QString(key), QStringLiteral("an ISO-8601 date-time"));
}

QJsonValue write(const std::optional<QDateTime>& at) {
    // An empty time is written as an explicit null, which read() turns back into empty.
    if (!at)
        return QJsonValue(QJsonValue::Null);
    return iso_date_time::toText(*at);
}

} // namespace store_expiry_json
