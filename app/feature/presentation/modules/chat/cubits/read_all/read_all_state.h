#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The read mark of the picked conversations, or of all when none was picked: init, loading,
// success (the ids sent, empty for all, and the text to show) or failed (the text to show).
// With `lostAnswer` the mark's answer was lost and the text says the change may have been
// saved; a success then names the conversations the server holds read (never empty), and a
// failure that none is read or that it could not be read.
struct ReadAllState {
    Q_GADGET
    QML_VALUE_TYPE(readAllState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QList<qint64> buyerIds MEMBER buyerIds)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool lostAnswer MEMBER lostAnswer)
public:
    // QML reads the kind as an integer.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    QList<qint64> buyerIds;
    QString message;
    bool lostAnswer = false;

    bool operator==(const ReadAllState&) const = default;
};
