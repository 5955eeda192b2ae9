/*
 * Converts by way of TagEntity, so both types share one set of JSON keys.
 */
#include "feature/domain/entities/tag/create_tag_param.h"

TagEntity CreateTagParam::toTagEntity() const {
    // Matched by position; the last three have the same type, so a swap would compile.
    return TagEntity{tagId, tagName, tagCode, tagColor};
}

QJsonObject CreateTagParam::toJson() const {
    return toTagEntity().toJson();
}
