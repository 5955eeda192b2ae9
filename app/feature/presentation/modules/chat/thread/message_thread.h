#pragma once

#include "core/abstract/keyed_list_model.h"
#include "thread/thread_row.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <functional>

class MessagesCubit;
class MessageCubit;
class BuyersCubit;

// The thread of the open conversation for its list view: rows built from the thread holder's
// state (day titles, bubble kinds, status lines), which content stands (skeleton, failure or
// list), the older-page requests, error toasts of later pages, and the one place where the
// outcome of a resend, edit or delete reaches the thread and the conversation list.
//
// Declared inside the thread's view, it takes the nearest MessagesCubit, MessageCubit and
// BuyersCubit above it.
class MessageThread : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qint64 buyerId READ buyerId WRITE setBuyerId NOTIFY buyerIdChanged)
    Q_PROPERTY(qint64 storeId READ storeId WRITE setStoreId NOTIFY storeIdChanged)
    Q_PROPERTY(KeyedListModelBase* rows READ rowModel CONSTANT)
    Q_PROPERTY(int content READ content NOTIFY viewChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY viewChanged)
    Q_PROPERTY(QString failureText READ failureText NOTIFY viewChanged)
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

    RowModel& rows() { return m_rows; }
    KeyedListModelBase* rowModel() { return &m_rows; }
    int content() const { return m_content; }
    bool loadingMore() const { return m_loadingMore; }
    QString failureText() const { return m_failureText; }

    // A scroll update of the list: extent and offset measured from the newest end.
    Q_INVOKABLE void scrolled(qreal maxScrollExtent, qreal scrollOffset);
    // After a layout of the list: a list shorter than its view asks for the next page.
    Q_INVOKABLE void laidOut(qreal contentHeight, qreal viewHeight);
    // The failure content's Reload: the first page again.
    Q_INVOKABLE void reload();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void buyerIdChanged();
    void storeIdChanged();
    void viewChanged();
    void errorToast(const QString& text);

private:
    void follow();
    void onMessagesState();
    void onSenderState();

    QPointer<MessagesCubit> m_messages;
    QPointer<MessageCubit> m_sender;
    QPointer<BuyersCubit> m_buyers;
    QList<QMetaObject::Connection> m_connections;
    qint64 m_buyerId = -1;
    qint64 m_storeId = -1;
    RowModel m_rows;
    int m_content = list;
    bool m_loadingMore = false;
    QString m_failureText;
    Today m_today;
};
