#pragma once

#include "core/constants/enums/data_status_enum.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tenant's total of unread buyer messages and how its last request went, with what the
// chat badge shows of it.
struct UnreadCountState {
    Q_GADGET
    QML_VALUE_TYPE(unreadCountState)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(int status READ statusIndex)
    Q_PROPERTY(bool badgeVisible READ badgeVisible)
    Q_PROPERTY(QString badgeText READ badgeText)
    Q_PROPERTY(int badgeFontSize READ badgeFontSize)
public:
    qint64 total = 0;
    DataStatusEnum status = DataStatusEnum::idle;

    int statusIndex() const { return int(status); }
    // Hidden below 1; "99+" from 100; 10 sp for one digit, 7 sp from 10 on.
    bool badgeVisible() const { return total >= 1; }
    QString badgeText() const {
        return total >= 100 ? QStringLiteral("99+") : QString::number(total);
    }
    int badgeFontSize() const { return total < 10 ? 10 : 7; }

    UnreadCountState with(DataStatusEnum nextStatus) const { return {total, nextStatus}; }
    bool operator==(const UnreadCountState&) const = default;
};
