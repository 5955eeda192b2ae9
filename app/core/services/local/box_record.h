#pragma once

#include <QByteArray>
#include <QtGlobal>

// One stored record of a box: the type id of its adapter and the bytes that adapter wrote.
// rowId is the store's own key, given in order of insertion.
struct BoxRecord {
    qint64 rowId = 0;
    quint32 typeId = 0;
    QByteArray data;
};
