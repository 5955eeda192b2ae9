#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The module chosen on the feature menu page (a MenuTabletEnum position), a choice under way,
// or the text of a choice that failed.
struct MenuFeatureState {
    Q_GADGET
    QML_VALUE_TYPE(menuFeatureState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(int entry MEMBER entry)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool changed READ changed)
public:
    enum Kind { init = 0, loading = 1, changed_ = 2, failed = 3 };

    int kind = init;
    int entry = -1;
    QString message;

    bool changed() const { return kind == changed_; }
    bool operator==(const MenuFeatureState&) const = default;
};
