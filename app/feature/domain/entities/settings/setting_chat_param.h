/*
 * Carries the Enter-to-send switch as one value compared by content, off by default.
 */
#pragma once

#include <QObject>

// A new Enter-to-send choice.
struct SettingChatParam {
    Q_GADGET
    Q_PROPERTY(bool enterToSendMessage MEMBER enterToSendMessage)

public:
    bool enterToSendMessage = false;

    bool operator==(const SettingChatParam&) const = default;
};
