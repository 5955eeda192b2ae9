/*
 * Writes the page query; the size key is camel case, "pageSize".
 */
#include "feature/domain/entities/tag/tags_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject TagsParam::toJson() const {
    return {{"page"_L1, page}, {"pageSize"_L1, pageSize}};
}
