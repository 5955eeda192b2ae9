#pragma once

#include "core/constants/enums/quick_filter_buyer_enum.h"
#include "cubits/buyers/buyers_cubit.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The quick filters above the conversation list: each chip sets the query's status or its
// sentiment and clears the other, keeping stores, tags, search and view; the list reloads
// after the query pause, so quick taps end in one request for the last chip. Declared in QML
// without a holder, it takes the nearest BuyersCubit above it.
class QuickFilters : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(BuyersCubit* buyers READ buyers WRITE setBuyers NOTIFY buyersChanged)
    // Bit n is set while chip n (in QuickFilterBuyerEnum order) matches the query.
    Q_PROPERTY(int activeChips READ activeChips NOTIFY activeChipsChanged)
public:
    using QObject::QObject;

    static bool isActive(QuickFilterBuyerEnum chip, const std::optional<QString>& sentiment,
                         const std::optional<QString>& status);
    // The query a tap on `chip` loads; none when the chip's value is already the query's
    // status or sentiment.
    static std::optional<ConversationParam> filterQuery(const ConversationParam& current,
                                                        QuickFilterBuyerEnum chip);
    // " (n)" for 1 to 99, " (99+)" above, nothing for 0 or less.
    Q_INVOKABLE static QString countSuffix(int count);

    BuyersCubit* buyers() const { return m_buyers; }
    void setBuyers(BuyersCubit* buyers);
    int activeChips() const;
    Q_INVOKABLE void onFilter(int chip);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void buyersChanged();
    void activeChipsChanged();

private:
    QPointer<BuyersCubit> m_buyers;
    int m_shownChips = 0;
};
