#include "feature/domain/entities/order/order_history_entity.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_reader.h"
#include "feature/domain/entities/order/order_status.h"
#include "feature/domain/entities/record_json.h"

using namespace Qt::Literals::StringLiterals;

OrderHistoryEntity OrderHistoryEntity::fromJson(const QJsonObject& json) {
    OrderHistoryEntity e;
    bool isInteger = false;
    const qint64 id = json::requireString(json, "id"_L1).toLongLong(&isInteger);
    if (isInteger)
        e.id = id;
    e.status = json::optString(json, "status"_L1);
    e.createdBy = json::optString(json, "created_by"_L1);
    e.createdDate = iso_date_time::parse(json::requireString(json, "created_date"_L1));
    if (!e.createdDate)
        throw JsonTypeError(u"created_date"_s, u"an ISO-8601 date-time"_s);
    e.done = true;
    return e;
}

QList<OrderHistoryEntity> OrderHistoryEntity::toList(const QJsonValue& list) {
    return record_json::toList<OrderHistoryEntity>(list, "order_history"_L1);
}

QJsonObject OrderHistoryEntity::toJson() const {
    return {
        {"id"_L1, json::value(id)},
        {"status"_L1, json::value(status)},
        {"created_by"_L1, json::value(createdBy)},
        {"created_date"_L1,
         createdDate ? QJsonValue(iso_date_time::toText(*createdDate)) : QJsonValue()},
    };
}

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
    if (s == order_status::kCancelled || s == order_status::kReturned)
        return u"assets/svg/ic_on_cancel_order.svg"_s;
    return u"assets/images/icon_pelnari_bow.png"_s;
}
