/*
 * Reads and writes entries of an order's status history and picks the icon for each. The id is
 * parsed by hand, the table reads the other keys, and each entry read here is then marked done.
 */
#include "feature/domain/entities/order/order_history_entity.h"

#include "core/abstract/record_form.h"
#include "feature/domain/entities/order/order_status.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// "id" is NotRead because its text needs parsing first, and done has no key because fromJson
// decides it.
constexpr record_form::Description describedFields{
    RECORD_FIELD(OrderHistoryEntity, id, "id", NotRead),
    RECORD_FIELD(OrderHistoryEntity, status, "status"),
    RECORD_FIELD(OrderHistoryEntity, createdBy, "created_by"),
    RECORD_FIELD(OrderHistoryEntity, createdDate, "created_date", Required),
    RECORD_LOCAL_FIELD(OrderHistoryEntity, done),
};

} // namespace

std::span<const RecordField<OrderHistoryEntity>> OrderHistoryEntity::fields() {
    return describedFields.table;
}

OrderHistoryEntity OrderHistoryEntity::fromJson(const QJsonObject& json) {
    OrderHistoryEntity e;
    // A text on the wire, kept as a number when it is one.
    bool isInteger = false;
    // "17" gives 17, while "A17", "12.5" or a number too large for qint64 clears isInteger and
    // leaves the id empty.
    const qint64 id = json::requireString(json, "id"_L1).toLongLong(&isInteger);
    if (isInteger)
        e.id = id;
    // Fills the same object instead of a new one, so the id set above is kept as long as its row
    // is NotRead.
    record_form::readJson(describedFields, e, json);
    // The member defaults to false for steps still ahead; an entry from the backend has already
    // happened.
    e.done = true;
    return e;
}

QList<OrderHistoryEntity> OrderHistoryEntity::toList(const QJsonValue& list) {
    return record_json::toList<OrderHistoryEntity>(list, "order_history"_L1);
}

QJsonObject OrderHistoryEntity::toJson() const {
    return record_form::writeJson(describedFields, *this);
}

QVariantMap OrderHistoryEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}

// Compares the status exactly, case included. A missing status is looked up as an empty text, and
// whatever matches no known status falls through to the last line.
QString OrderHistoryEntity::getStepIcon() const {
    const QString s = status.value_or(QString());
    if (s == order_status::kCreated)
        return u"assets/svg/ic_on_create_order.svg"_s;
    if (s == order_status::kProcess)
        return u"assets/svg/ic_on_process_order.svg"_s;
    if (s == order_status::kPicked)
        return u"assets/svg/ic_on_taken_order.svg"_s;
    if (s == order_status::kPacked)
        return u"assets/svg/ic_on_packed_order.svg"_s;
    if (s == order_status::kShipped)
        return u"assets/svg/ic_on_send_order.svg"_s;
    if (s == order_status::kFinish)
        return u"assets/svg/ic_on_complete_order.svg"_s;
    // Cancelled and returned orders share one icon.
    if (s == order_status::kCancelled || s == order_status::kReturned)
        return u"assets/svg/ic_on_cancel_order.svg"_s;
    return u"assets/images/icon_pelnari_bow.png"_s;
}
