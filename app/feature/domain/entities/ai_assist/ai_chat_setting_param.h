#pragma once

#include <QObject>

// Switches the AI replies of one conversation; the request body is written by the API call.
struct AIChatSettingParam {
    Q_GADGET
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(qint64 buyerId MEMBER buyerId)

public:
    bool active = false;
    qint64 buyerId = 0;

    bool operator==(const AIChatSettingParam&) const = default;
};
