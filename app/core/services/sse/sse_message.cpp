/*
 * Builds a one-line text of a message; an absent part and the literal text "null" come out alike.
 */
#include "core/services/sse/sse_message.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString orNull(const std::optional<QString>& value) {
    return value ? *value : u"null"_s;
}

} // namespace

QString SseMessage::toString() const {
    return u"SseMessage(id: "_s + orNull(id) + u", event: "_s + orNull(event) + u", data: "_s +
           orNull(data) + u")"_s;
}
