/*
 * Writes the page number and page size as a JSON object.
 */
#include "feature/domain/entities/group/group_list_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject GroupListParam::toJson() const {
    return {{"page"_L1, page}, {"pageSize"_L1, pageSize}};
}
