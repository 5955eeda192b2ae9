/*
 * Turns the list's page query into JSON and derives the query for another page, keeping the search
 * text while the page size stays fixed.
 */
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"

#include "core/utils/json_reader.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ChatAssistantsParam::toJson() const {
    return {{"q"_L1, json::value(search)}, {"page"_L1, page}, {"pageSize"_L1, pageSize}};
}

ChatAssistantsParam ChatAssistantsParam::copyWith(qint64 newPage) const {
    ChatAssistantsParam copy = *this;
    copy.page = newPage;
    return copy;
}
