#pragma once

#include "feature/domain/entities/view/view_item_entity.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// Saving or deleting one saved view: init, loading, submitted (the server's reply text),
// deleted (the text and the view) or failed (the text).
struct ViewState {
    Q_GADGET
    QML_VALUE_TYPE(viewState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QVariant view READ viewValue)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, submitSuccess, deleteSuccess, failed };

    int kind = init;
    QString message;
    std::optional<ViewItemEntity> view;

    QVariant viewValue() const {
        return view ? QVariant(view->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const ViewState&) const = default;
};
