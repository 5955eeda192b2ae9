#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The commerce panels' small display rules for QML.
class CommerceView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static CommerceView* create(QQmlEngine*, QJSEngine*);

    // The text id of an order status's label; empty for an unknown code.
    Q_INVOKABLE QString statusTextId(const QString& code) const;
    // Green when finished, red when cancelled or returned, orange otherwise.
    Q_INVOKABLE QColor statusColor(const QString& code) const;

    // The text made safe for a styled label.
    Q_INVOKABLE QString escaped(const QString& text) const { return text.toHtmlEscaped(); }

private:
    using QObject::QObject;
};
