#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"

using namespace Qt::Literals::StringLiterals;

QJsonObject ChatAssistantsParam::toJson() const {
    return {{"q"_L1, search}, {"page"_L1, page}, {"pageSize"_L1, pageSize}};
}

ChatAssistantsParam ChatAssistantsParam::copyWith(qint64 newPage) const {
    ChatAssistantsParam copy = *this;
    copy.page = newPage;
    return copy;
}
