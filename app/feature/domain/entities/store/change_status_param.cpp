/*
 * Builds the request body from the status alone.
 */
#include "feature/domain/entities/store/change_status_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ChangeStatusParam::toJson() const {
    return {{"status"_L1, status}};
}
