#pragma once

#include "inbox/buyer_item_view.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AccountHelper;
class QJSEngine;
class QQmlEngine;

// The desktop inbox's layout and row rules for QML: the three columns' shares of the width,
// the signed-in user's name for the idle screen's greeting, and what a row shows.
class InboxRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString userName READ userName NOTIFY userNameChanged)
public:
    // Wider than this many logical pixels (not equal) is a wide window.
    static constexpr qreal wideFrom = 1700;

    struct Shares {
        qreal left;
        qreal middle;
        qreal right;
        bool operator==(const Shares&) const = default;
    };
    static Shares sharesFor(qreal windowWidth);

    static InboxRules* create(QQmlEngine*, QJSEngine*);
    explicit InboxRules(AccountHelper& account, QObject* parent = nullptr);

    // The signed-in user's name; empty when no user or no name is cached.
    QString userName() const;
    // The left, middle and right shares of the width for a window this wide.
    Q_INVOKABLE QList<qreal> columnShares(qreal windowWidth) const;
    // What the row of this conversation (a model's modelData) shows.
    Q_INVOKABLE BuyerItemView rowView(const QVariant& conversation) const;

signals:
    void userNameChanged();

private:
    AccountHelper& m_account;
};
