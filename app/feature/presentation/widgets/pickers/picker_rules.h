#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Small decisions of the pickers that QML bindings ask for.
class PickerRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit PickerRules(QObject* parent = nullptr);

    // Chip text on a chip colour (absent: the kit's orange): black on light colours.
    Q_INVOKABLE QColor chipTextColour(const QVariant& colour) const;
    Q_INVOKABLE bool chipRing(const QVariant& colour) const;
    // A wheel of `count` positions that loops: one before the first is the last.
    Q_INVOKABLE static int wrapped(int index, int count);
    Q_INVOKABLE static bool hasPreviousStep(int current);
    Q_INVOKABLE static bool hasNextStep(int current, int count);
    // "08" for 8: the wheels' and time fields' two digits.
    Q_INVOKABLE static QString twoDigits(int value);
};
