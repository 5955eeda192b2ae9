/*
 * Writes the category list query; an empty search is sent as empty text, not null.
 */
#include "feature/domain/entities/quick_reply/category_list_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject CategoryListParam::toJson() const {
    return {{"page"_L1, page}, {"pageSize"_L1, pageSize}, {"search"_L1, search}};
}
