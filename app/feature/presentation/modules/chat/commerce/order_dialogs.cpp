/*
 * Creates the order dialogs from their QML files and puts order numbers on the clipboard. The
 * public entry points differ in where the ids come from: a conversation, QML numbers or the inbox
 * holder's active conversation. They all end in open, which builds the dialog, places it below the
 * caller and over its window, and shows it. Nothing is kept here between calls; each dialog lives
 * until it closes or its caller is destroyed.
 */
#include "commerce/order_dialogs.h"

#include "commerce/commerce_texts.h"
#include "core/configs/qml/holder_scope.h"
#include "core/configs/qml/layout_scale.h"
#include "cubits/buyers/buyers_cubit.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "l10n/app_localizations.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

OrderDialogs* OrderDialogs::create(QQmlEngine*, QJSEngine*) {
    return new OrderDialogs;
}

void OrderDialogs::openDetail(QQuickItem* caller, const ConversationEntity* conversation,
                              const std::optional<QString>& orderId) {
    // The store id is optional in a conversation, so it is tested before being dereferenced for
    // open.
    if (conversation && conversation->storeId && orderId && !orderId->isEmpty())
        open(caller, "OrderDetailDialog.qml", conversation->buyerId, *orderId,
             *conversation->storeId);
}

void OrderDialogs::openTracking(QQuickItem* caller, const ConversationEntity* conversation,
                                const std::optional<QString>& orderId) {
    if (conversation && conversation->storeId && orderId && !orderId->isEmpty())
        open(caller, "OrderTrackingInfoDialog.qml", conversation->buyerId, *orderId,
             *conversation->storeId);
}

Effect OrderDialogs::copy(const QString& text, const char* toastId) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    return Effect::toastSuccess(commerceTexts().text(toastId));
}

void OrderDialogs::showDetail(QQuickItem* caller, double buyerId, const QString& orderId,
                              double storeId) {
    open(caller, "OrderDetailDialog.qml", qint64(buyerId), orderId, qint64(storeId));
}

void OrderDialogs::showDetailInConversation(QQuickItem* caller, const QString& orderId) {
    const BuyersCubit* buyers = caller ? providedHolder<BuyersCubit>(caller) : nullptr;
    // Without a caller or an inbox holder the conversation is null, and openDetail then opens
    // nothing.
    openDetail(caller, buyers ? buyers->state().activeConversation() : nullptr, orderId);
}

void OrderDialogs::open(QQuickItem* caller, const char* file, qint64 buyerId,
                        const QString& orderId, qint64 storeId) {
    // The caller's context supplies the engine and the scope the dialog is created in; an item
    // without one cannot open anything.
    QQmlContext* context = caller ? qmlContext(caller) : nullptr;
    if (!context)
        return;
    QQmlComponent component(
        context->engine(),
        QUrl(QStringLiteral("qrc:/qt/qml/Pelnari/Chat/widgets/commerce/") + QLatin1String(file)));
    // Loading is not waited for: a component that is not ready at this point is logged and given
    // up.
    if (!component.isReady()) {
        qWarning() << component.errors();
        return;
    }
    // The form is fixed when it opens: a sheet on a phone-wide window.
    const QVariantMap properties{{QStringLiteral("buyerId"), double(buyerId)},
                                 {QStringLiteral("orderId"), orderId},
                                 {QStringLiteral("storeId"), double(storeId)},
                                 {QStringLiteral("sheet"), LayoutScale::instance().isMobile()}};
    // Creation is split in two so that the parent and the initial properties are set before the
    // dialog's completion handlers run. A plain create() would run them first, with no caller
    // above the dialog to look for holders from.
    QObject* dialog = component.beginCreate(context);
    if (!dialog) {
        qWarning() << component.errors();
        return;
    }
    // Below the caller, where it finds the inbox's holders, and over the caller's window; it
    // destroys itself once closed.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    // The QObject parent also bounds the dialog's life: it goes with the caller if it has not
    // closed by then.
    dialog->setParent(caller);
    // This is the visual parent, separate from the QObject parent above.
    if (caller->window())
        dialog->setProperty("parent", QVariant::fromValue(caller->window()->contentItem()));
    component.setInitialProperties(dialog, properties);
    component.completeCreate();
    // Connected by name, because the dialog's type is defined in QML and has no C++ class here.
    QObject::connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));
    QMetaObject::invokeMethod(dialog, "open");
}
