#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class MessageActivityCubit;

// The strips of staged products and orders above the composer: one card per staged item in
// staging order, while products or orders are the pending attachment. Removing a card stages
// the others anew (every item with the removed one's id goes).
class StagedItems : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList products READ products NOTIFY changed)
    Q_PROPERTY(QVariantList orders READ orders NOTIFY changed)
public:
    // Wider than this many logical pixels, an order card takes a fifth of the window.
    static constexpr qreal wideFrom = 1300;

    explicit StagedItems(QObject* parent = nullptr);

    QVariantList products() const;
    QVariantList orders() const;

    Q_INVOKABLE void removeProduct(int index);
    Q_INVOKABLE void removeOrder(int index);
    // A card's width in a window this wide.
    Q_INVOKABLE static qreal productCardWidth(qreal windowWidth, bool phone);
    Q_INVOKABLE static qreal orderCardWidth(qreal windowWidth, bool phone);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    QPointer<MessageActivityCubit> m_activity;
};
