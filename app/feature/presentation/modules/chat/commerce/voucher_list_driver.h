#pragma once

#include "commerce/panel_list_driver.h"
#include "core/abstract/keyed_list_model.h"
#include "feature/domain/entities/voucher/voucher_entity.h"

#include <optional>

class VouchersCubit;

// The voucher list of the commerce panel: the active conversation store's vouchers on its
// marketplace, running ones first, reloaded only when another store's conversation is being
// chosen. Each row carries its card as the extra role "card", drawn for the marketplace the
// list was first shown for. On wide windows Send sends the voucher at once; on phones it
// stages it for the conversation screen. A voucher that is not enabled, or a closed
// conversation, sends nothing.
class VoucherListDriver : public PanelListDriver {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit VoucherListDriver(QObject* parent = nullptr);
    ~VoucherListDriver() override;

    KeyedListModelBase* rowModel() override { return &m_rows; }

    Q_INVOKABLE bool send(int row);
    Q_INVOKABLE bool stage(int row);

protected:
    Summary summary() const override;
    bool findList() override;
    void firstLoad(const ConversationEntity& conversation) override;
    void follow(const ConversationEntity& conversation) override;
    void nextPage() override;
    void restart() override;
    void showRows() override;

private:
    void load(qint64 channelId, qint64 storeId);
    // The row's voucher when it can be sent into the active conversation.
    const VoucherEntity* sendable(int row) const;

    QPointer<VouchersCubit> m_vouchers;
    KeyedListModel<VoucherEntity, QString> m_rows;
    std::optional<qint64> m_channelId;
};
