#pragma once

#include "core/abstract/effect.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/chat_action/chat_action_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "cubits/selection_buyer/selection_buyer_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>
#include <optional>

class Clock;
class PendingTimer;
class ReadMessageUseCase;

// What the desktop conversation list does besides drawing rows: which of skeleton, error,
// empty text and list it shows, when it asks for the next page, the two-stage selection of a
// tapped row, reading the opened conversation on the server, the error toast (once per
// failure), and a conversation that a desktop notification asked to open. Declared in QML
// without holders, it takes the nearest ones above it.
class BuyerListDriver : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(BuyerListDriver)
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(BuyersCubit* buyers READ buyers WRITE setBuyers NOTIFY holdersChanged)
    Q_PROPERTY(MessagesCubit* messages MEMBER m_messages NOTIFY holdersChanged)
    Q_PROPERTY(ChatActionCubit* chatAction MEMBER m_chatAction NOTIFY holdersChanged)
    Q_PROPERTY(SelectionBuyerCubit* selection MEMBER m_selection NOTIFY holdersChanged)
    Q_PROPERTY(int display READ display NOTIFY displayChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY displayChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY displayChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(bool viewApplied READ viewApplied NOTIFY viewAppliedChanged)
    Q_PROPERTY(bool conversationOpen READ conversationOpen NOTIFY conversationOpenChanged)
    // Whether the frame's unread total is above 0: only then does the read-all selection
    // start or end from the actions menu.
    Q_PROPERTY(bool unreadPresent MEMBER m_unreadPresent NOTIFY unreadPresentChanged)
public:
    // In the order they are tested: the first that applies is shown.
    enum Display { Skeleton = 0, Error, Empty, List };
    Q_ENUM(Display)
    static constexpr std::chrono::milliseconds selectPause{500};
    // Most conversations the read-all selection takes.
    static constexpr qsizetype readSelectionCap = 25;

    // Items below the page that declares it reach it as `BuyerListDriver.select(...)`.
    static BuyerListDriver* qmlAttachedProperties(QObject* object) {
        return providedHolder<BuyerListDriver>(object);
    }

    explicit BuyerListDriver(QObject* parent = nullptr);
    BuyerListDriver(ReadMessageUseCase& read, Clock& clock, QObject* parent = nullptr);
    ~BuyerListDriver() override;

    // Times the selection pause on `clock` from now on: QML makes the driver on the system
    // clock, and a test gives it one it moves itself. A pause already running keeps its clock.
    void setClock(Clock& clock) { m_clock = &clock; }

    static int displayOf(const BuyersState& state);
    static QString emptyTextOf(const ConversationParam& param);
    // Whether reaching the end of the list asks for the next page.
    static bool wantsNextPage(const BuyersState& state);

    BuyersCubit* buyers() const { return m_buyers; }
    void setBuyers(BuyersCubit* buyers);
    int display() const { return m_display; }
    QString emptyText() const { return m_emptyText; }
    QString errorText() const { return m_errorText; }
    bool loadingMore() const { return m_loadingMore; }
    bool viewApplied() const { return m_viewApplied; }
    // A conversation is active (at either stage).
    bool conversationOpen() const { return m_conversationOpen; }

    // A tap on a row (desktop): `selecting` now, `selected` after the pause unless another
    // row is tapped meanwhile; a row with unread messages is read on the server.
    Q_INVOKABLE void select(qint64 buyerId);
    // A tap on a phone row: closes the action overlay when it is open, else asks for the
    // conversation's page.
    Q_INVOKABLE void openOnPhone(qint64 buyerId);
    // A phone notification: asks for the page of this conversation, named as its row is when
    // the list holds it.
    Q_INVOKABLE void openPageOf(qint64 buyerId, qint64 storeId);
    // A long press on a phone row: the row becomes the active conversation at `selecting`,
    // which opens the action overlay; its unread count stays.
    Q_INVOKABLE void holdOnPhone(qint64 buyerId);
    // Ticks (true) or unticks a conversation in the read-all selection; a tick beyond the
    // cap is refused with an error toast.
    Q_INVOKABLE void selectForRead(qint64 buyerId, bool value);
    // The list reached its end.
    Q_INVOKABLE void scrolledToEnd();
    // Opens the conversation of this buyer and store once the list holds rows: at once when
    // it already does, else with the first list that is not empty. Both ids must match.
    Q_INVOKABLE void setPendingNotification(qint64 buyerId, qint64 storeId);
    bool hasPendingNotification() const { return m_pending.has_value(); }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void holdersChanged();
    // A toast for the screen to show.
    void effect(const Effect& effect);
    void displayChanged();
    void loadingMoreChanged();
    void viewAppliedChanged();
    void conversationOpenChanged();
    void unreadPresentChanged();
    // Reading the conversation on the server succeeded: the unread total is stale.
    void conversationRead(qint64 buyerId);
    // The read-all bar's mark succeeded (emitted from QML): the unread total is stale.
    void chatsRead();
    // A conversation was marked unread on the server: the unread total grows by one.
    void conversationMarkedUnread();
    // A conversation opened from a notification wants its buyer profile.
    void profileRequested(qint64 buyerId);
    void scrollToTopRequested();
    // Phone: the conversation page of this row is to be opened (store id -1 when unknown).
    void conversationPageRequested(qint64 buyerId, const QString& buyerName, qint64 storeId);

private:
    struct Pending {
        qint64 buyerId;
        qint64 storeId;
        bool beforeFirstList;
    };
    void onState();
    void resolvePending();
    void startSelection(const ConversationEntity& row);
    void markRead(qint64 buyerId);

    ReadMessageUseCase& m_read;
    Clock* m_clock;
    QPointer<BuyersCubit> m_buyers;
    QPointer<MessagesCubit> m_messages;
    QPointer<ChatActionCubit> m_chatAction;
    QPointer<SelectionBuyerCubit> m_selection;
    QMetaObject::Connection m_listening;
    std::unique_ptr<PendingTimer> m_selectTimer;
    std::optional<Pending> m_pending;
    int m_display = Skeleton;
    QString m_emptyText;
    QString m_errorText;
    bool m_loadingMore = false;
    bool m_viewApplied = false;
    bool m_conversationOpen = false;
    bool m_unreadPresent = false;
    DataStatusEnum m_lastStatus = DataStatusEnum::idle;
};
