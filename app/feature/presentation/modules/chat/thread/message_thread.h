#pragma once

#include "core/abstract/effect.h"
#include "core/abstract/keyed_list_model.h"
#include "thread/thread_row.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AttachmentPinnedCubit;
class MessagesCubit;
class MessageCubit;
class BuyersCubit;

// The thread of the open conversation for its list view: rows built from the thread holder's
// state (day titles, bubble kinds, status lines), which content stands (skeleton, failure or
// list), the older-page requests, error toasts of later pages, and the one place where the
// outcome of a resend, edit or delete reaches the thread and the conversation list.
//
// Declared inside the thread's view, it takes the nearest MessagesCubit, MessageCubit,
// BuyersCubit and AttachmentPinnedCubit above it.
class MessageThread : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Ids travel as numbers in QML.
    Q_PROPERTY(double buyerId READ buyerIdNumber WRITE setBuyerIdNumber NOTIFY buyerIdChanged)
    Q_PROPERTY(double storeId READ storeIdNumber WRITE setStoreIdNumber NOTIFY storeIdChanged)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
    Q_PROPERTY(int content READ content NOTIFY viewChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY viewChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewChanged)
    Q_PROPERTY(bool followReplies MEMBER m_followReplies NOTIFY followRepliesChanged)
public:
    enum Content { skeleton = 0, failure = 1, list = 2 };
    Q_ENUM(Content)
    using RowModel = KeyedListModel<ThreadRow, QString>;
    using Today = std::function<QDate()>;

    explicit MessageThread(QObject* parent = nullptr);
    ~MessageThread() override;

    // For code that creates the thread without QML.
    void attach(MessagesCubit* messages, MessageCubit* sender, BuyersCubit* buyers);
    void setToday(Today today) { m_today = std::move(today); }

    qint64 buyerId() const { return m_buyerId; }
    void setBuyerId(qint64 buyerId);
    qint64 storeId() const { return m_storeId; }
    void setStoreId(qint64 storeId);
    double buyerIdNumber() const { return static_cast<double>(m_buyerId); }
    void setBuyerIdNumber(double buyerId) { setBuyerId(static_cast<qint64>(buyerId)); }
    double storeIdNumber() const { return static_cast<double>(m_storeId); }
    void setStoreIdNumber(double storeId) { setStoreId(static_cast<qint64>(storeId)); }

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }
    int content() const { return m_content; }
    bool loadingMore() const { return m_loadingMore; }
    QString failureText() const { return m_failureText; }

    // A scroll update of the list: extent and offset measured from the newest end.
    Q_INVOKABLE void scrolled(qreal maxScrollExtent, qreal scrollOffset);
    // After a layout of the list: a list shorter than its view asks for the next page.
    Q_INVOKABLE void laidOut(qreal contentHeight, qreal viewHeight);
    // The failure content's Reload: the first page again, and the pinned card, which failed
    // with the same reads.
    Q_INVOKABLE void reload();
    // The actions on an own message that did not arrive, by its row's key. A failed message
    // leaves the box and the thread and goes again as a new reply; one the server holds is
    // resent or deleted there.
    Q_INVOKABLE void resend(const QString& key);
    Q_INVOKABLE void remove(const QString& key);
    // The message of a row, for the edit the composer takes over.
    Q_INVOKABLE MessageEntity messageOf(const QString& key) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void buyerIdChanged();
    void storeIdChanged();
    void viewChanged();
    void followRepliesChanged();
    // The error toast of a failed later page: the rows shown stay.
    void effect(const Effect& effect);

private:
    void follow();
    void onMessagesState();
    void onSenderState();

    QPointer<MessagesCubit> m_messages;
    QPointer<MessageCubit> m_sender;
    QPointer<BuyersCubit> m_buyers;
    QPointer<AttachmentPinnedCubit> m_pinned;
    QList<QMetaObject::Connection> m_connections;
    qint64 m_buyerId = -1;
    qint64 m_storeId = -1;
    RowModel m_rows;
    int m_content = list;
    bool m_loadingMore = false;
    QString m_failureText;
    Today m_today;
    // Puts the conversation's own replies into the thread and their outcome on their rows,
    // for a view with no conversation controller of its own.
    bool m_followReplies = false;
};
