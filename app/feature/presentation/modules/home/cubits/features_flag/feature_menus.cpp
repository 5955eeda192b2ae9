/*
 * Maps feature keys to phone and desktop menu entries through one table, filtered by role. Both
 * lists follow the order of the keys, not that of the table.
 */
#include "cubits/features_flag/feature_menus.h"

#include <array>

namespace {

// forAgents marks an entry that is kept without full access.
struct KeyEntry {
    const char* key;
    MenuTabletEnum tablet;
    MenuMobileEnum mobile;
    bool forAgents;
};

const std::array<KeyEntry, 6>& keyTable() {
    static const std::array<KeyEntry, 6> table{{
        {"agent", MenuTabletEnum::agentGroup, MenuMobileEnum::agent, false},
        {"group", MenuTabletEnum::agentGroup, MenuMobileEnum::group, false},
        {"channel", MenuTabletEnum::channel, MenuMobileEnum::channel, false},
        {"quick-reply", MenuTabletEnum::quickReply, MenuMobileEnum::quickReply, true},
        {"auto-reply", MenuTabletEnum::autoReply, MenuMobileEnum::autoReply, false},
        {"ai-chat-assistant", MenuTabletEnum::aiChatAssistant, MenuMobileEnum::aiChatAssistant,
         false},
    }};
    return table;
}

} // namespace

bool FeatureMenus::fullAccess(std::optional<qint64> roleId) {
    // No cached user is no admin: the agents' menus until the user is known.
    return roleId && (*roleId == 1 || *roleId == 2 || *roleId == 3);
}

// For role 1, the keys "agent", "group", "channel" give three phone entries but two desktop ones,
// agentGroup and channel, so the lists cannot be paired by index. With role 4 the same keys give
// two empty lists.
FeatureMenus FeatureMenus::fromKeys(const QStringList& keys, std::optional<qint64> roleId) {
    const bool full = fullAccess(roleId);
    FeatureMenus menus;
    for (const QString& key : keys) {
        for (const KeyEntry& entry : keyTable()) {
            // A key that matches no table entry falls through and adds nothing.
            if (key != QLatin1String(entry.key) || (!full && !entry.forAgents))
                continue;
            menus.mobile.append(entry.mobile);
            // Agents and groups are one desktop page.
            if (entry.tablet != MenuTabletEnum::agentGroup ||
                !menus.tablet.contains(MenuTabletEnum::agentGroup))
                menus.tablet.append(entry.tablet);
        }
    }
    return menus;
}
