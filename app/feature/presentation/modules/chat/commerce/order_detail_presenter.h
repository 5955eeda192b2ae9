#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class OrderCubit;

// What the order detail and the tracking show of the order holder provided above them: the
// loading ring, the failure text ("data_not_found" told in words), or the order's info block,
// status steps, item rows and tracking events.
class OrderDetailPresenter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QVariantMap info READ info NOTIFY changed)
    Q_PROPERTY(QVariantList steps READ steps NOTIFY changed)
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(QVariantList tracking READ tracking NOTIFY changed)
    // The tracking's head: the values as sent, empty when absent.
    Q_PROPERTY(QString detailNumber READ detailNumber NOTIFY changed)
    Q_PROPERTY(QString trackingNumber READ trackingNumber NOTIFY changed)
    Q_PROPERTY(QString courier READ courier NOTIFY changed)
    // The first item's picture; empty for the app's own logo.
    Q_PROPERTY(QString image READ image NOTIFY changed)
public:
    explicit OrderDetailPresenter(QObject* parent = nullptr);

    bool loading() const;
    bool failed() const;
    bool hasData() const;
    QString message() const;
    QVariantMap info() const { return m_info; }
    QVariantList steps() const { return m_steps; }
    QVariantList items() const { return m_items; }
    QVariantList tracking() const { return m_tracking; }
    QString detailNumber() const;
    QString trackingNumber() const;
    QString courier() const;
    QString image() const { return m_info.value(QStringLiteral("image")).toString(); }

    // Asks the holder for the order once.
    Q_INVOKABLE void load(double buyerId, const QString& orderId, double storeId);
    // The tracking's head numbers to the clipboard, confirmed by a toast.
    Q_INVOKABLE void copyOrderNumber();
    Q_INVOKABLE void copyTracking();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // A toast for the view to show.
    void effect(const Effect& effect);

private:
    void read();

    QPointer<OrderCubit> m_order;
    QVariantMap m_info;
    QVariantList m_steps;
    QVariantList m_items;
    QVariantList m_tracking;
};
