/*
 * Holds the state of one sync as a kind and a text, from which the three flags QML reads are
 * derived. New states are made through of(), which starts from a blank value each time.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One binding sync of the TikTok Shop stores: idle, running, done or failed with its text.
struct TtsSyncStoresState {
    Q_GADGET
    QML_VALUE_TYPE(ttsSyncStoresState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(bool succeeded READ succeeded)
    Q_PROPERTY(bool failed READ failed)
public:
    enum Kind { init, syncing, success, failure };
    Q_ENUM(Kind)

    int kind = init;
    QString message;

    // Without a text the message is empty, so moving from failure to syncing also drops the old
    // error.
    static TtsSyncStoresState of(Kind next, QString text = {}) {
        TtsSyncStoresState state;
        state.kind = next;
        state.message = std::move(text);
        return state;
    }

    bool loading() const { return kind == syncing; }
    bool succeeded() const { return kind == success; }
    bool failed() const { return kind == failure; }

    bool operator==(const TtsSyncStoresState&) const = default;
};
