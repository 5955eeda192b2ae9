#pragma once

#include "world/fake_world.h"

#include <QJsonObject>
#include <QString>

// The fake backend's templates replaced by `count` numbered ones of category 1, shared with
// everyone and written by the first seed user: "Template 1" with "/T1" and so on.
inline void seedNumberedTemplates(FakeWorld& world, int count) {
    world.quickReplies.removeWhere([](const QJsonObject&) { return true; });
    for (int i = 1; i <= count; ++i)
        world.quickReplies.insert(
            {{QStringLiteral("fr_id"), i},
             {QStringLiteral("template_name"), QStringLiteral("Template %1").arg(i)},
             {QStringLiteral("category_id"), 1},
             {QStringLiteral("content"), QStringLiteral("Isi %1").arg(i)},
             {QStringLiteral("shortcut_code"), QStringLiteral("/T%1").arg(i)},
             {QStringLiteral("share_to"), QStringLiteral("all")},
             {QStringLiteral("created_by"), QStringLiteral("dewi.lestari@toko-contoh.test")}});
}
