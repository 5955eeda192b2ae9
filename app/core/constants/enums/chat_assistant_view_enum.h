/*
 * Four views with their names; inserting one in the middle shifts the positions enumFromIndex
 * works with.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class ChatAssistantViewEnum { list, preview, add, edit };

template <>
struct EnumNames<ChatAssistantViewEnum> {
    static constexpr std::string_view type = "ChatAssistantViewEnum";
    static constexpr std::array<std::string_view, 4> values{"list", "preview", "add", "edit"};
};
