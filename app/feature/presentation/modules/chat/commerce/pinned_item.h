#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

class AttachmentPinnedCubit;
class BuyersCubit;

// What the asked-about order and product banners show of the pinned item, and what a tap on
// their body opens: the order's detail for the active conversation, or the product's web page
// (http or https only).
class PinnedItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariant order READ orderValue NOTIFY changed)
    Q_PROPERTY(QVariant product READ productValue NOTIFY changed)
public:
    explicit PinnedItem(QObject* parent = nullptr);

    QVariantMap order() const;
    QVariantMap product() const;
    // For QML: the maps as plain values.
    QVariant orderValue() const { return order(); }
    QVariant productValue() const { return product(); }

    Q_INVOKABLE void openOrder(QQuickItem* caller);
    // True when the link was handed to the system.
    Q_INVOKABLE bool openProduct();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // A toast for the banner to show.
    void effect(const Effect& effect);

private:
    QPointer<AttachmentPinnedCubit> m_pinned;
    QPointer<BuyersCubit> m_buyers;
};
