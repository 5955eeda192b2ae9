#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// A one-off result of a state holder: a toast, a navigation, a dialog. Effects are signalled
// once and never kept in the state, so a rebuilt screen does not show them again.
struct Effect {
    Q_GADGET
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString target MEMBER target)
    Q_PROPERTY(QVariant payload MEMBER payload)
public:
    enum Kind { ToastSuccess, ToastError, ToastInfo, Navigate, Dialog, Other };
    Q_ENUM(Kind)

    Kind kind = Other;
    // Localised text for the user (toasts, dialogs).
    QString message;
    // The route of a navigation, the name of a dialog or of a holder's own effect.
    QString target;
    QVariant payload;

    static Effect toastSuccess(QString message) {
        return {ToastSuccess, std::move(message), {}, {}};
    }
    static Effect toastError(QString message) { return {ToastError, std::move(message), {}, {}}; }
    static Effect toastInfo(QString message) { return {ToastInfo, std::move(message), {}, {}}; }
    static Effect navigate(QString route, QVariant payload = {}) {
        return {Navigate, {}, std::move(route), std::move(payload)};
    }
    static Effect dialog(QString name, QString message, QVariant payload = {}) {
        return {Dialog, std::move(message), std::move(name), std::move(payload)};
    }
    static Effect other(QString name, QVariant payload = {}) {
        return {Other, {}, std::move(name), std::move(payload)};
    }

    bool isToast() const { return kind == ToastSuccess || kind == ToastError || kind == ToastInfo; }
    bool operator==(const Effect&) const = default;
};
