#pragma once

#include "commerce/panel_list_driver.h"
#include "core/abstract/keyed_list_model.h"
#include "feature/domain/entities/order/order_entity.h"

class OrdersCubit;
#include <QQuickItem>

// The order list of the commerce panel: the active buyer's orders in the conversation's store,
// page 1 again whenever another conversation is being chosen. Each row carries its card as
// the extra role "card". On wide windows a card's Send sends the order at once; on phones it
// stages it for the conversation screen.
class OrderListDriver : public PanelListDriver {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OrderListDriver(QObject* parent = nullptr);
    ~OrderListDriver() override;

    KeyedListModelBase* rowModel() override { return &m_rows; }

    // Sends the row's order into the conversation it was listed for; false (nothing sent) when
    // that is not the active one, or it is closed.
    Q_INVOKABLE bool send(int row);
    // Stages the row's order alone for the conversation screen; false when the order belongs
    // to another conversation.
    Q_INVOKABLE bool stage(int row);
    // The row's order opens in the detail or the tracking, given the active conversation's
    // ids and an order number; nothing happens without them.
    Q_INVOKABLE void openDetail(int row, QQuickItem* caller);
    Q_INVOKABLE void openTracking(int row, QQuickItem* caller);
    Q_INVOKABLE void copyNumber(int row);

protected:
    Summary summary() const override;
    bool findList() override;
    void firstLoad(const ConversationEntity& conversation) override;
    void follow(const ConversationEntity& conversation) override;
    void nextPage() override;
    void restart() override;
    void showRows() override;

private:
    void load(const ConversationEntity& conversation);
    // The row's order when the list holds it for the active conversation.
    const OrderEntity* ownOrder(int row) const;
    const OrderEntity* orderAt(int row) const;

    QPointer<OrdersCubit> m_orders;
    KeyedListModel<OrderEntity, QString> m_rows;
};
