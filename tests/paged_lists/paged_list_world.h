#pragma once

#include "agent_world.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

// One numbered list of the product, its holders made over the fake backend the way its screen
// makes them, and driven the way the screen drives it.
struct PagedList {
    // The list's GET path as the backend records it, and its route pattern (for faults).
    QString path;
    QString pattern;
    // The server's ids of the list, in the backend's world.
    std::function<QList<qint64>()> serverIds;
    std::function<void()> load;
    std::function<void()> loadMore;
    // No page and no delete on their way.
    std::function<bool()> settled;
    std::function<bool()> hasMore;
    std::function<QList<qint64>()> shownIds;
    // Deletes the shown row through the list's own delete.
    std::function<void(qint64)> remove;
    // The holders behind the functions.
    std::shared_ptr<void> holders;
};

// "groups" (30 at 25 a page), "agents" (30 at 10), "categories" (40 at 15), "templates" (40
// at 25), "auto replies" (40 at 25), each seeded into `world`.
PagedList pagedList(AgentWorld& world, const QString& kind);
