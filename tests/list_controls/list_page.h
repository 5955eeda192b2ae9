#pragma once

#include "cubits/buyers/buyers_cubit.h"
#include "home_tree.h"
#include "home_world.h"

#include <QJsonObject>
#include <QUrlQuery>

// The signed-in frame at desktop width with its first page of conversations, and the list
// queries the backend received since.
struct ListPage {
    HomeWorld world;
    HomeTree tree;
    BuyersCubit* buyers = nullptr;

    // With `storesToBind`, the seeded TikTok Shop stores wait for their binding; the dialog
    // the frame then offers at start is closed again before the page is handed over.
    explicit ListPage(std::optional<UserEntity> user = std::nullopt, bool storesToBind = false);

    // The list requests in order, each as its query items (page requests of later pages
    // included).
    QList<QUrlQuery> listQueries() const;
    qsizetype listRequests() const { return listQueries().size(); }
    // One value of the last list request ("" when it did not send the field).
    QString lastValue(const QString& key) const;
    bool lastHas(const QString& key) const;

    // Waits until the frame has confirmed the signed-in user (seed id 101) with this role.
    void waitForConfirmedUser(qint64 role) const;
    // The row showing this conversation, or -1.
    int rowOf(qint64 buyerId) const { return buyers->rows().indexOfKey(buyerId); }
    // The JSON bodies of the POST requests to `path`, in order.
    QList<QJsonObject> postBodiesTo(const QString& path) const;
    // Opens the conversation's row menu and waits until it has fully opened (not sliding in);
    // null when it did not.
    QObject* openRowMenu(qint64 buyerId) const;
};
