/*
 * Stateless answers for QML bindings: the chip colours follow the luminance rules of
 * selection_rules, the rest is index arithmetic and number text.
 */
#include "pickers/picker_rules.h"

#include "pickers/selection_rules.h"

PickerRules::PickerRules(QObject* parent)
    : QObject(parent) {}

QColor PickerRules::chipTextColour(const QVariant& colour) const {
    return selection_rules::wantsDarkText(colour) ? QColor(Qt::black) : QColor(Qt::white);
}

bool PickerRules::chipRing(const QVariant& colour) const {
    return selection_rules::wantsRing(colour);
}

// The remainder takes the sign of the index in C++: for -1 of 24 it is -1, and adding 24 gives 23.
// A count of 0 returns early, as the division would be undefined.
int PickerRules::wrapped(int index, int count) {
    if (count <= 0)
        return 0;
    const int rest = index % count;
    return rest < 0 ? rest + count : rest;
}

bool PickerRules::hasPreviousStep(int current) {
    return current > 0;
}

bool PickerRules::hasNextStep(int current, int count) {
    return current < count - 1;
}

QString PickerRules::twoDigits(int value) {
    // Pads to at least two places and never cuts: 8 gives "08", 123 stays "123".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
