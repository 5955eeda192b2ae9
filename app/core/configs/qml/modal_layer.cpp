/*
 * Holds at most one count on the press shield of the window it is visible in. Scene and visibility
 * changes both end in follow, which moves the count between shields; the destructor gives back one
 * still held.
 */
#include "core/configs/qml/modal_layer.h"

#include "core/configs/qml/modal_press_shield.h"

ModalLayer::ModalLayer(QQuickItem* parent)
    : QQuickItem(parent) {}

ModalLayer::~ModalLayer() {
    if (m_countedBy)
        m_countedBy->layerHidden();
}

void ModalLayer::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        follow(value.window);
    else if (change == ItemVisibleHasChanged)
        follow(window());
}

void ModalLayer::follow(QQuickWindow* shownIn) {
    ModalPressShield* shield = isVisible() ? ModalPressShield::of(shownIn) : nullptr;
    if (shield == m_countedBy)
        return;
    if (m_countedBy)
        m_countedBy->layerHidden();
    m_countedBy = shield;
    if (shield)
        shield->layerShown();
}
