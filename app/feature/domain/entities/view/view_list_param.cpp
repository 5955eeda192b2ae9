/*
 * Writes the paging query of the saved views as JSON.
 */
#include "feature/domain/entities/view/view_list_param.h"

using namespace Qt::Literals::StringLiterals;

// pageSize is camel case, unlike share_to.
QJsonObject ViewListParam::toJson() const {
    return {{"share_to"_L1, shareTo}, {"page"_L1, page}, {"pageSize"_L1, pageSize}};
}
