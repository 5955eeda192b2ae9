/*
 * Borrows the group list query's JSON, with the page size fixed at 25.
 */
#include "feature/domain/entities/store/tts_store_param.h"

#include "feature/domain/entities/group/group_list_param.h"

QJsonObject TtsStoreParam::toJson() const {
    return GroupListParam{page, pageSize}.toJson();
}
