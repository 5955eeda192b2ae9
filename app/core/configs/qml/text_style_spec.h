#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One text style: size in design units, weight (100..900), and a colour; an invalid colour
// means the theme's text colour applies.
struct TextStyleSpec {
    Q_GADGET
    QML_VALUE_TYPE(textStyleSpec)
    Q_PROPERTY(qreal size MEMBER size)
    Q_PROPERTY(int weight MEMBER weight)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool hasColor READ hasColor)
    Q_PROPERTY(qreal letterSpacing MEMBER letterSpacing)
public:
    qreal size = 14;
    int weight = 400;
    QColor color;
    qreal letterSpacing = 0;

    bool hasColor() const { return color.isValid(); }
    bool operator==(const TextStyleSpec&) const = default;
};
