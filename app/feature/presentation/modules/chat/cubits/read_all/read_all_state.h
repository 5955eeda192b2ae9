#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The read mark of the picked conversations, or of all when none was picked: init, loading,
// success (the ids sent, empty for all, and the text to show) or failed (the text to show).
struct ReadAllState {
    Q_GADGET
    QML_VALUE_TYPE(readAllState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QList<qint64> buyerIds MEMBER buyerIds)
    Q_PROPERTY(QString message MEMBER message)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    QList<qint64> buyerIds;
    QString message;

    bool operator==(const ReadAllState&) const = default;
};
