#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

class BuyersCubit;
class Clock;
class OrdersCubit;
class PendingTimer;
class ProductsCubit;
class VouchersCubit;

// The search field above a commerce list: what is typed becomes page 1 of a new query for the
// active conversation 500 ms after the last change, exactly as typed; refresh loads the
// current query again unless a page is loading. The voucher field also holds the status chip,
// which asks for the chosen status through the voucher holder's own delay and always shows the
// status the list holds. A field that goes
// takes its waiting search with it.
class PanelSearch : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // 0 orders, 1 products, 2 vouchers.
    Q_PROPERTY(int kind READ kindValue WRITE setKindValue)
    Q_PROPERTY(bool listLoading READ listLoading NOTIFY listChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool searchShown READ searchShown NOTIFY conversationChanged)
public:
    enum class Kind { orders, products, vouchers };
    Q_ENUM(Kind)
    // VoucherFilterEnum as the chips number it.
    enum Status { ongoing = 0, upcoming = 1 };
    Q_ENUM(Status)

    static constexpr std::chrono::milliseconds searchDelay{500};

    explicit PanelSearch(QObject* parent = nullptr);
    PanelSearch(Clock& clock, QObject* parent = nullptr);
    ~PanelSearch() override;

    // Tests: the holders the field works with (QML finds them above it).
    void setHolders(Kind kind, BuyersCubit* buyers, QObject* list);

    int kindValue() const { return int(m_kind); }
    void setKindValue(int kind) { m_kind = Kind(kind); }
    bool listLoading() const;
    // The status the voucher list shows.
    int status() const;
    // The voucher search is not offered on Shopee conversations.
    bool searchShown() const;

    Q_INVOKABLE void textEdited(const QString& text);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void chooseStatus(int status);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void listChanged();
    void statusChanged();
    void conversationChanged();
    // The list started a query without a search text (another conversation or store): the
    // field empties.
    void queryReset();

private:
    void search(const QString& text);
    void listStateChanged();

    Clock& m_clock;
    Kind m_kind = Kind::orders;
    QPointer<BuyersCubit> m_buyers;
    QPointer<OrdersCubit> m_orders;
    QPointer<ProductsCubit> m_products;
    QPointer<VouchersCubit> m_vouchers;
    std::unique_ptr<PendingTimer> m_pending;
};
