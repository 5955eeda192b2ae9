#pragma once

#include "feature/domain/entities/view/view_item_entity.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The user's saved views: init, loading, has data (all views, in the server's order) or
// failed (the text).
struct ViewsUserState {
    Q_GADGET
    QML_VALUE_TYPE(viewsUserState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QList<ViewItemEntity> views MEMBER views)
    Q_PROPERTY(QString message MEMBER message)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, hasData, failed };

    int kind = init;
    QList<ViewItemEntity> views;
    QString message;

    bool operator==(const ViewsUserState&) const = default;
};
