#pragma once

#include "cubits/buyers/buyers_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class Clock;
class PendingTimer;

// The search box's pause: the inbox is asked for the typed text 500 ms after the last
// keystroke, with every other filter of the current query kept. A search still waiting when
// the box goes away is dropped. Declared in QML without a holder, it takes the nearest
// BuyersCubit above it.
class BuyerSearch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(BuyersCubit* buyers MEMBER m_buyers NOTIFY buyersChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
public:
    static constexpr std::chrono::milliseconds pause{500};

    explicit BuyerSearch(QObject* parent = nullptr);
    BuyerSearch(Clock& clock, QObject* parent = nullptr);
    ~BuyerSearch() override;

    // The query the inbox loads for this text.
    static ConversationParam searchQuery(const ConversationParam& current, const QString& text);

    Q_INVOKABLE void onSearch(const QString& text);
    bool pending() const { return m_timer != nullptr; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void buyersChanged();
    void pendingChanged();

private:
    Clock& m_clock;
    QPointer<BuyersCubit> m_buyers;
    std::unique_ptr<PendingTimer> m_timer;
};
