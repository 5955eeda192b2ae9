/*
 * Offers the ColorConstants colours to QML as a singleton with read-only properties. They all name
 * changed() as their notifier, so a single emission makes bindings on any of them read again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// ColorConstants for screens; bindings re-read them when the dark flag changes.
class ColorConstantsQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorConstants)
    QML_SINGLETON
    Q_PROPERTY(QColor colorPrimaryGreyText READ colorPrimaryGreyText NOTIFY changed)
    Q_PROPERTY(QColor colorPrimaryBorder READ colorPrimaryBorder NOTIFY changed)
    Q_PROPERTY(QColor colorPrimaryYellow READ colorPrimaryYellow NOTIFY changed)
    Q_PROPERTY(QColor colorSecondaryYellow READ colorSecondaryYellow NOTIFY changed)
    Q_PROPERTY(QColor labelMessage READ labelMessage NOTIFY changed)
    Q_PROPERTY(QColor bubbleOppositeMessage READ bubbleOppositeMessage NOTIFY changed)
    Q_PROPERTY(QColor bubbleUserMessage READ bubbleUserMessage NOTIFY changed)
    Q_PROPERTY(QColor disableTextColor READ disableTextColor NOTIFY changed)
    Q_PROPERTY(QColor colorToggleFalse READ colorToggleFalse NOTIFY changed)
public:
    // The default argument makes the class default-constructible. QML needs that to make the
    // singleton itself, because the class has no create() function.
    explicit ColorConstantsQml(QObject* parent = nullptr);

    QColor colorPrimaryGreyText() const;
    QColor colorPrimaryBorder() const;
    QColor colorPrimaryYellow() const;
    QColor colorSecondaryYellow() const;
    QColor labelMessage() const;
    QColor bubbleOppositeMessage() const;
    QColor bubbleUserMessage() const;
    QColor disableTextColor() const;
    QColor colorToggleFalse() const;

signals:
    // Says only that the colours may differ now, not which one; a property added without this
    // notifier would keep its old colour on screen.
    void changed();
};
