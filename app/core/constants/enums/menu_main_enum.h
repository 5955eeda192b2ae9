/*
 * Two menus, each with its own names and positions.
 */
#pragma once

#include "core/constants/enums/enum_text.h"

enum class MenuMobileEnum { chat, agent, group, channel, quickReply, autoReply, aiChatAssistant };

template <>
struct EnumNames<MenuMobileEnum> {
    static constexpr std::string_view type = "MenuMobileEnum";
    static constexpr std::array<std::string_view, 7> values{
        "chat", "agent", "group", "channel", "quickReply", "autoReply", "aiChatAssistant"};
};

/* Agent and group share one entry here, so positions differ from MenuMobileEnum: channel is 1 here
   and 3 there. An index from one menu must not be used with the other. */
enum class MenuTabletEnum { agentGroup, channel, quickReply, autoReply, aiChatAssistant };

template <>
struct EnumNames<MenuTabletEnum> {
    static constexpr std::string_view type = "MenuTabletEnum";
    static constexpr std::array<std::string_view, 5> values{"agentGroup", "channel", "quickReply",
                                                            "autoReply", "aiChatAssistant"};
};
