#pragma once

#include "cubits/buyers/buyers_cubit.h"
#include "home_tree.h"
#include "home_world.h"

#include <QUrlQuery>

// The signed-in frame at desktop width with its first page of conversations, and the list
// queries the backend received since.
struct ListPage {
    HomeWorld world;
    HomeTree tree;
    BuyersCubit* buyers = nullptr;

    explicit ListPage(std::optional<UserEntity> user = std::nullopt);

    // The list requests in order, each as its query items (page requests of later pages
    // included).
    QList<QUrlQuery> listQueries() const;
    qsizetype listRequests() const { return listQueries().size(); }
    // One value of the last list request ("" when it did not send the field).
    QString lastValue(const QString& key) const;
    bool lastHas(const QString& key) const;
};
