/*
 * Reads a reply with a list of stores and settles its total in a second step, since the total may
 * come as a number, as text or not at all.
 */
#include "feature/domain/entities/store/store_issue_entity.h"

#include "core/abstract/record_form.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// NotRead leaves total out of the table-driven read; fromReply fills it afterwards.
constexpr record_form::Description describedFields{
    RECORD_FIELD(StoreIssueEntity, data, "data"),
    RECORD_FIELD(StoreIssueEntity, total, "total", NotRead),
};

// The total as a decimal integer: an integral number or a text of digits.
std::optional<qint64> parseTotal(const QJsonValue& total) {
    if (total.isString()) {
        bool ok = false;
        // Surrounding blanks are accepted, so " 12 " gives 12, while "12.5" and an empty text
        // clear ok and count as no total.
        const qint64 parsed = total.toString().trimmed().toLongLong(&ok, 10);
        return ok ? std::optional<qint64>(parsed) : std::nullopt;
    }
    if (total.isDouble()) {
        const double d = total.toDouble();
        // toInteger gives 0 for a number that is not whole: 12.5 becomes 0, fails the comparison
        // below and is refused, while 7.0 gives 7.
        const qint64 whole = total.toInteger();
        if (static_cast<double>(whole) == d)
            return whole;
    }
    return std::nullopt;
}

} // namespace

std::span<const RecordField<StoreIssueEntity>> StoreIssueEntity::fields() {
    return describedFields.table;
}

StoreIssueEntity StoreIssueEntity::fromReply(const QJsonObject& body) {
    StoreIssueEntity issue = record_form::readJson(describedFields, body);
    // Must follow readJson, because the fallback counts the stores already read: three stores
    // without a usable total give 3.
    issue.total = parseTotal(body.value("total"_L1)).value_or(issue.data.size());
    return issue;
}

QVariantMap StoreIssueEntity::toVariantMap() const {
    return record_form::toVariantMap(*this);
}
