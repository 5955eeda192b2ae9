#pragma once

#include <QObject>
#include <QVariant>

// The result of a secret-store refresh. Every refresh returns the same constant; nothing reads
// it.
struct VaultActionData {
    Q_GADGET
    Q_PROPERTY(bool status MEMBER status)
    Q_PROPERTY(QVariant data MEMBER data)

public:
    bool status = false;
    QVariant data;

    bool operator==(const VaultActionData&) const = default;

    static VaultActionData none() { return {}; }
};
