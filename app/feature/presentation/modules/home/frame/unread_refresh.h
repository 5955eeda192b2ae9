#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class AccountHelper;
class Clock;
class PendingTimer;
class UnreadCountCubit;

// The refresh of one unread badge: the total is asked for when the badge starts and every
// 60 s after, only while a user is signed in. It ends with the badge. Declared in QML, it
// serves the nearest UnreadCountCubit above it.
class UnreadRefresh : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    static constexpr std::chrono::seconds interval{60};

    explicit UnreadRefresh(QObject* parent = nullptr);
    UnreadRefresh(AccountHelper& account, Clock& clock, QObject* parent = nullptr);
    ~UnreadRefresh() override;

    // Asks now and then every interval.
    void start(UnreadCountCubit& unread);

    void classBegin() override {}
    void componentComplete() override;

private:
    void tick();

    AccountHelper& m_account;
    Clock& m_clock;
    QPointer<UnreadCountCubit> m_unread;
    std::unique_ptr<PendingTimer> m_timer;
};
