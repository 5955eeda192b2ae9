#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The need-admin figures of the inbox page: how many conversations wait for an admin, which
// status was asked for and the backend's text. Nothing fills them yet, so all stay empty.
struct NeedAdminState {
    Q_GADGET
    QML_VALUE_TYPE(needAdminState)
public:
    std::optional<int> count;
    std::optional<QString> status;
    std::optional<QString> message;

    bool operator==(const NeedAdminState&) const = default;
};
