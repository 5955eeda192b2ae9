/*
 * Gives QML the label id and colour of an order status. The code is read in order_view; only the
 * colours are chosen here.
 */
#include "commerce/commerce_view.h"

#include "commerce/order_view.h"

CommerceView* CommerceView::create(QQmlEngine*, QJSEngine*) {
    return new CommerceView;
}

QString CommerceView::statusTextId(const QString& code) const {
    return order_view::statusTextId(code);
}

QColor CommerceView::statusColor(const QString& code) const {
    switch (order_view::statusTone(code)) {
    case order_view::Tone::green:
        return QColor(0x2E, 0xAD, 0x4B);
    case order_view::Tone::red:
        return QColor(0xDF, 0x4D, 0x4D);
    // Unknown and empty codes land here too.
    case order_view::Tone::orange:
        break;
    }
    return QColor(0xE4, 0x74, 0x25);
}
