#pragma once

#include "core/configs/qml/holder_scope.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where a conversation's close and assign dialogs are asked for. The page declares one beside
// its one pair of those dialogs (ConversationDialogs); the row menus, the header menus and the
// phone overlay reach the nearest one by its attached form, `ConversationAsks.askClose(...)`.
// Every ask and every end names the asker: only it follows the end of its dialog.
class ConversationAsks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ConversationAsks)
public:
    using QObject::QObject;

    static ConversationAsks* qmlAttachedProperties(QObject* object) {
        return providedHolder<ConversationAsks>(object);
    }

    // Ids are numbers, -1 for none.
    Q_INVOKABLE void askClose(QObject* asker, double buyerId, const QString& buyerName,
                              bool conversationClosed) {
        emit closeAsked(asker, buyerId, buyerName, conversationClosed);
    }
    Q_INVOKABLE void askAssign(QObject* asker, double buyerId, double agentId, double groupId,
                               double tagId) {
        emit assignAsked(asker, buyerId, agentId, groupId, tagId);
    }
    Q_INVOKABLE void endClose(QObject* asker) { emit closeEnded(asker); }
    Q_INVOKABLE void endAssign(QObject* asker) { emit assignEnded(asker); }

signals:
    void closeAsked(QObject* asker, double buyerId, const QString& buyerName,
                    bool conversationClosed);
    void assignAsked(QObject* asker, double buyerId, double agentId, double groupId, double tagId);
    void closeEnded(QObject* asker);
    void assignEnded(QObject* asker);
};
