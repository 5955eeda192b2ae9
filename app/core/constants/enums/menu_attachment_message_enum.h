/*
 * Eight values with their names; one added to the enumeration but not to the array makes enumName
 * throw std::out_of_range, as at() checks the index.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class MenuAttachmentMessageEnum {
    idle,
    emoticon,
    shortcut,
    product,
    order,
    voucher,
    actions,
    sticker
};

template <>
struct EnumNames<MenuAttachmentMessageEnum> {
    static constexpr std::string_view type = "MenuAttachmentMessageEnum";
    static constexpr std::array<std::string_view, 8> values{
        "idle", "emoticon", "shortcut", "product", "order", "voucher", "actions", "sticker"};
};
