/*
 * Nine values with their names; raising the array size without adding a name still compiles and
 * leaves an empty name at the end.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class MessageAttachmentEnum {
    idle,
    file,
    image,
    product,
    order,
    voucher,
    video,
    faq,
    sticker
};

template <>
struct EnumNames<MessageAttachmentEnum> {
    static constexpr std::string_view type = "MessageAttachmentEnum";
    static constexpr std::array<std::string_view, 9> values{
        "idle", "file", "image", "product", "order", "voucher", "video", "faq", "sticker"};
};
