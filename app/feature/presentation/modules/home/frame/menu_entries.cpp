#include "frame/menu_entries.h"

#include "core/constants/enums/menu_main_enum.h"

#include <array>

namespace {

const char* const messageIcon = "assets/images/bx_message-detail_uselected.svg";

struct Shown {
    const char* textId;
    const char* icon;
};

const std::array<Shown, 5> tablet{{
    {"menu_agent_group", "assets/images/mdi_face-agent.svg"},
    {"menu_channel", "assets/images/bx_store.svg"},
    {"menu_quick_reply", messageIcon},
    {"menu_auto_reply", messageIcon},
    {"menu_ai_chat_assistant", "assets/svg/ic_ai_assistant.svg"},
}};

const std::array<Shown, 7> mobile{{
    {nullptr, nullptr},
    {"home_menu_agent", "assets/images/mdi_face-agent.svg"},
    {"home_menu_group", "assets/svg/ic_user.svg"},
    {"menu_channel", "assets/images/bx_store.svg"},
    {"menu_quick_reply", messageIcon},
    {"home_menu_auto_reply", messageIcon},
    {"menu_ai_chat_assistant", "assets/svg/ic_ai_assistant.svg"},
}};

template <std::size_t N>
const Shown* at(const std::array<Shown, N>& table, int entry) {
    return entry >= 0 && std::size_t(entry) < N ? &table[std::size_t(entry)] : nullptr;
}

QString textOf(const Shown* shown) {
    return shown && shown->textId ? qtTrId(shown->textId) : QString();
}

QString iconOf(const Shown* shown) {
    return shown && shown->icon ? QString::fromLatin1(shown->icon) : QString();
}

} // namespace

QString MenuEntries::tabletLabel(int entry) {
    return textOf(at(tablet, entry));
}

QString MenuEntries::tabletIcon(int entry) {
    return iconOf(at(tablet, entry));
}

QString MenuEntries::mobileTitle(int entry) {
    return textOf(at(mobile, entry));
}

QString MenuEntries::mobileIcon(int entry) {
    return iconOf(at(mobile, entry));
}

bool MenuEntries::beta(int entry, bool isMobile) {
    return isMobile ? entry == int(MenuMobileEnum::aiChatAssistant)
                    : entry == int(MenuTabletEnum::aiChatAssistant);
}
