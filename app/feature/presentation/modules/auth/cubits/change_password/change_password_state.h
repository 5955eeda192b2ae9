/*
 * Carries one password request to QML as a plain value: `kind` holds the phase, and the three
 * flags are computed from it, so they cannot disagree with it.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A password request: init, loading, success, or failed with the text to show.
struct ChangePasswordState {
    Q_GADGET
    QML_VALUE_TYPE(changePasswordState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool succeeded READ succeeded)
    Q_PROPERTY(bool failed READ failed)
public:
    // The trailing underscores keep these two names apart from `loading()` and `failed()`, which
    // share the struct's scope.
    enum Kind { init = 0, loading_ = 1, success = 2, failed_ = 3 };

    int kind = init;
    QString message;

    bool loading() const { return kind == loading_; }
    bool succeeded() const { return kind == success; }
    bool failed() const { return kind == failed_; }
    static ChangePasswordState of(int kind) {
        ChangePasswordState state;
        state.kind = kind;
        return state;
    }
    // Compares the text too, so two failures with different messages are different states.
    bool operator==(const ChangePasswordState&) const = default;
};
