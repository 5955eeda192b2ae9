/*
 * Builds two progress views of an order over the same six statuses. getSteps() makes fresh steps
 * from one present step, while getStepsV2() keeps the given history and adds the statuses it
 * lacks. Both treat a cancelled order apart, since that status has no place in the progress.
 */
#include "feature/domain/entities/order/order_steps.h"

#include "feature/domain/entities/order/order_status.h"

#include <algorithm>

namespace {

void sortById(QList<OrderHistoryEntity>& entries) {
    // An entry without an id goes first, as -1 would.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OrderHistoryEntity& a, const OrderHistoryEntity& b) {
                         return a.id.value_or(-1) < b.id.value_or(-1);
                     });
}

} // namespace

QList<OrderStepEntity> getSteps(const OrderStepEntity& currentStep) {
    const QString present = currentStep.orderStatus.value_or(QString());
    if (present == order_status::kCancelled)
        return {{QString(order_status::kCancelled), currentStep.createdDate, false}};

    QList<OrderStepEntity> steps;
    bool reached = false;
    for (const QLatin1StringView status : order_status::kProgress) {
        // The flag is read before it is set, so the present status counts as done: for PICKED, the
        // first three steps are done and the last three are not.
        steps.append({QString(status), currentStep.createdDate, !reached});
        if (present == status)
            reached = true;
    }
    return steps;
}

QList<OrderHistoryEntity> getStepsV2(const QList<OrderHistoryEntity>& history) {
    if (history.isEmpty())
        return {};
    // Taken before any sorting: the last entry as given, not the one with the highest id, sets the
    // present status.
    const std::optional<QString> present = history.last().status;
    if (present == order_status::kCancelled || present == order_status::kReturned) {
        QList<OrderHistoryEntity> sorted = history;
        sortById(sorted);
        return sorted;
    }

    QList<OrderHistoryEntity> merged = history;
    for (qsizetype i = 0; i < qsizetype(order_status::kProgress.size()); ++i) {
        const QString status(order_status::kProgress.at(i));
        const bool inHistory =
            std::any_of(history.begin(), history.end(),
                        [&](const OrderHistoryEntity& entry) { return entry.status == status; });
        // The rank serves as the id. A history of CREATED with id 1 and PICKED with id 3 gains
        // PROCESS with 2, and PACKED, SHIPPED and FINISH with 4 to 6.
        if (!inHistory)
            merged.append({i + 1, status, std::nullopt, std::nullopt, false});
    }
    sortById(merged);

    for (OrderHistoryEntity& entry : merged) {
        // The present entry and those after it keep the done value they already have.
        if (entry.status == present)
            break;
        entry.done = true;
    }
    return merged;
}
