#pragma once

#include "commerce/panel_list_driver.h"
#include "core/abstract/keyed_list_model.h"
#include "feature/domain/entities/product/product_entity.h"

class ProductsCubit;

// The product list of the commerce panel: the active conversation store's products, reloaded
// from page 1 only when another store's conversation is being chosen. Ticking a product stages
// it for the composer, at most five; the extra roles "card" and "selected" carry each row's
// card and whether it is staged. Nothing can be ticked while a message is being edited or the
// conversation is closed.
class ProductListDriver : public PanelListDriver {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selectable READ selectable NOTIFY selectionChanged)
    Q_PROPERTY(int stagedCount READ stagedCount NOTIFY selectionChanged)
public:
    explicit ProductListDriver(QObject* parent = nullptr);
    ~ProductListDriver() override;

    KeyedListModelBase* rowModel() override { return &m_rows; }
    bool selectable() const;
    int stagedCount() const;

    // The row's tick set to `value`: staged or dropped (every staged product with its id).
    // A sixth product is refused with the error toast.
    Q_INVOKABLE void tick(int row, bool value);

signals:
    void selectionChanged();

protected:
    Summary summary() const override;
    bool findList() override;
    void firstLoad(const ConversationEntity& conversation) override;
    void follow(const ConversationEntity& conversation) override;
    void nextPage() override;
    void restart() override;
    void showRows() override;

private:
    void load(qint64 storeId);
    void stagedChanged();

    QPointer<ProductsCubit> m_products;
    KeyedListModel<ProductEntity, qint64> m_rows;
    int m_selectedRole = -1;
};
