#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QJSEngine;
class QQmlEngine;
#include <QQuickItem>
struct ConversationEntity;

// Opens an order's detail or tracking over the window: a centred dialog on wide windows, a
// bottom sheet on phones, with an order holder of its own that goes when it closes. The caller
// only names the order; nothing is waited for or reported back.
class OrderDialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static OrderDialogs* create(QQmlEngine*, QJSEngine*);

    // Opens nothing without the conversation's store or an order number.
    static void openDetail(QQuickItem* caller, const ConversationEntity* conversation,
                           const std::optional<QString>& orderId);
    static void openTracking(QQuickItem* caller, const ConversationEntity* conversation,
                             const std::optional<QString>& orderId);
    // Puts `text` on the clipboard; the success toast of `toastId` for the caller to send.
    static Effect copy(const QString& text, const char* toastId);

    // For QML: ids as numbers (no 64-bit integers there).
    Q_INVOKABLE void showDetail(QQuickItem* caller, double buyerId, const QString& orderId,
                                double storeId);
    // The detail of an order of the open conversation (the one the inbox holder above
    // `caller` has active), as an order message in its thread names it.
    Q_INVOKABLE void showDetailInConversation(QQuickItem* caller, const QString& orderId);

private:
    using QObject::QObject;
    static void open(QQuickItem* caller, const char* file, qint64 buyerId, const QString& orderId,
                     qint64 storeId);
};
