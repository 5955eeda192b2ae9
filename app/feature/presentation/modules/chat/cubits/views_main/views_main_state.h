#pragma once

#include "feature/domain/entities/view/chat_view_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The counters of the views panel: init, loading, has data or failed (the text).
struct ViewsMainState {
    Q_GADGET
    QML_VALUE_TYPE(viewsMainState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QVariant counters READ countersValue)
    Q_PROPERTY(QString message MEMBER message)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, hasData, failed };

    int kind = init;
    std::optional<ChatViewEntity> counters;
    QString message;

    QVariant countersValue() const {
        return counters ? QVariant(counters->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const ViewsMainState&) const = default;
};
