#pragma once

#include "core/constants/enums/enum_text.h"

enum class QuickFilterBuyerEnum { all, negativeSentiment, unread, unReply, needAdmin };

template <>
struct EnumNames<QuickFilterBuyerEnum> {
    static constexpr std::string_view type = "QuickFilterBuyerEnum";
    static constexpr std::array<std::string_view, 5> values{"all", "negativeSentiment", "unread",
                                                            "unReply", "needAdmin"};
};

// The filter value and the conversation-list query field it goes into.
QString filterValue(QuickFilterBuyerEnum value);
QString queryField(QuickFilterBuyerEnum value);
