#pragma once

#include "core/constants/enums/chat_action_enum.h"
#include "feature/domain/entities/view/view_item_entity.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The left column's mode: init, loading (between two modes, so choosing the same mode again
// is seen) or changed, with the view being edited (none when adding or not editing).
struct ChatActionState {
    Q_GADGET
    QML_VALUE_TYPE(chatActionState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(int action READ actionValue)
    Q_PROPERTY(QVariant editingView READ editingViewValue)
public:
    // QML reads the kind and the action as integers.
    enum Kind { init = 0, loading, changed };

    int kind = init;
    ChatActionEnum action = ChatActionEnum::buyersView;
    std::optional<ViewItemEntity> editingView;

    int actionValue() const { return static_cast<int>(action); }
    QVariant editingViewValue() const {
        return editingView ? QVariant(editingView->toVariantMap()) : QVariant::fromValue(nullptr);
    }

    bool operator==(const ChatActionState&) const = default;
};
