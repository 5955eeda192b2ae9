#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The labelled form field's rules (CustomTextField), for QML.
class FieldRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static FieldRules* create(QQmlEngine*, QJSEngine*);

    // The markup rejection message, or empty when the text may stay.
    Q_INVOKABLE QString markupMessage(const QString& text) const;
    // Nothing below the maximum, "50/50" once it is reached; nothing without a maximum.
    Q_INVOKABLE QString limitCounter(const QString& text, int maximum) const;

private:
    FieldRules() = default;
};
