/*
 * Writes the category body from the name alone, leaving out categoryId.
 */
#include "feature/domain/entities/quick_reply/category_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject CategoryParam::toJSON() const {
    return {{"category_name"_L1, categoryName}};
}
