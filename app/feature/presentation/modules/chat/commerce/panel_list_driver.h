#pragma once

#include "core/abstract/effect.h"
#include "core/abstract/keyed_list_model_base.h"
#include "feature/domain/entities/conversation/buyer_active_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BuyersCubit;
class MessageActivityCubit;
class MessageCubit;
struct ConversationEntity;

// What the commerce panel's lists (orders, products, vouchers) share: they take the active
// conversation from the inbox's BuyersCubit, their rows from a list holder provided above
// them, load when first shown and follow the conversation, decide between the skeleton, the
// error, the empty notice and the rows, ask for the next page at the end of the list, and show
// a failed later page as an error toast over the rows (an effect for the list's EffectToasts).
// Sends go to the conversation the list was loaded for, and to no other.
class PanelListDriver : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The order, product or voucher list driver stands for it.")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
    Q_PROPERTY(bool skeleton READ skeleton NOTIFY listChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY listChanged)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY listChanged)
    Q_PROPERTY(bool rowsShown READ rowsShown NOTIFY listChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool lastPage READ lastPage NOTIFY listChanged)
    Q_PROPERTY(QString message READ message NOTIFY listChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY conversationChanged)
    Q_PROPERTY(double channelId READ channelIdNumber NOTIFY conversationChanged)
public:
    explicit PanelListDriver(QObject* parent = nullptr);
    ~PanelListDriver() override;

    virtual KeyedListModelBase* rowModel() = 0;
    bool skeleton() const;
    bool errorShown() const;
    bool emptyShown() const;
    bool rowsShown() const;
    bool loading() const { return summary().loading; }
    bool lastPage() const { return summary().lastPage; }
    QString message() const { return summary().error.value_or(QString()); }
    // The active conversation is closed: nothing can be sent into it.
    bool closed() const;
    double channelIdNumber() const;

    // The view reached the end of its rows: the next page, unless one is loading or none is
    // left.
    Q_INVOKABLE void reachedEnd();
    // The current query again from its first page.
    Q_INVOKABLE void refresh();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void listChanged();
    void conversationChanged();
    // A toast for the list to show.
    void effect(const Effect& effect);

protected:
    // The list holder's state as the driver reads it.
    struct Summary {
        // 0 until the first page of the current query arrived.
        qint64 page = 0;
        std::optional<QString> error;
        qsizetype rows = 0;
        bool loading = false;
        bool lastPage = false;
    };

    virtual Summary summary() const = 0;
    // Finds the list holder above the driver and connects its state to listStateChanged().
    virtual bool findList() = 0;
    // The first load when the list is first shown.
    virtual void firstLoad(const ConversationEntity& conversation) = 0;
    // Another conversation is being chosen.
    virtual void follow(const ConversationEntity& conversation) = 0;
    virtual void nextPage() = 0;
    virtual void restart() = 0;
    // Brings the row model in line with the list holder's state.
    virtual void showRows() = 0;

    // For the subclasses' connections to their list holder.
    void listStateChanged();
    const ConversationEntity* active() const;
    MessageCubit* sender() const;
    MessageActivityCubit* activity() const;
    BuyersCubit* buyers() const;

private:
    void buyersChanged();

    QPointer<BuyersCubit> m_buyers;
    // The active conversation of the first load: a list made while the inbox announces it
    // being chosen hears that announcement too, and must not load twice.
    std::optional<BuyerActiveEntity> m_firstLoadFor;
    QPointer<MessageCubit> m_sender;
    QPointer<MessageActivityCubit> m_activity;
};
