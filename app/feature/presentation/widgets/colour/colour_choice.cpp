/*
 * Keeps one valid, current colour for the picker; the wheel goes through setColour(), which
 * ignores invalid and unchanged colours, while begin() sets the colour itself.
 */
#include "colour/colour_choice.h"

#include <QVariant>

namespace {

// The values carry no alpha, and fromRgb() makes them opaque: 0x2196F3 becomes red 33, green 150,
// blue 243.
QVariantList colours(std::initializer_list<QRgb> values) {
    QVariantList list;
    for (const QRgb value : values)
        list.append(QColor::fromRgb(value));
    return list;
}

} // namespace

void ColourChoice::setColour(const QColor& colour) {
    if (!colour.isValid() || colour == m_colour)
        return;
    m_colour = colour;
    emit colourChanged();
}

// Emits even when the colour stays the same, unlike setColour().
void ColourChoice::begin(const QVariant& start) {
    const QColor colour = start.canConvert<QColor>() ? start.value<QColor>() : QColor();
    m_colour = colour.isValid() ? colour : standardBlue();
    emit colourChanged();
}

void ColourChoice::setFromWheel(qreal hue, qreal saturation) {
    // QColor also compares the colour model, so without toRgb() an HSV colour would differ from
    // the same colour in RGB.
    setColour(
        QColor::fromHsvF(std::clamp(hue, 0.0, 1.0), std::clamp(saturation, 0.0, 1.0), 1.0).toRgb());
}

QString ColourChoice::hexText() const {
    return m_colour.name(QColor::HexRgb).toUpper();
}

QVariantList ColourChoice::primaryColours() {
    return colours({0xF44336, 0xE91E63, 0x9C27B0, 0x673AB7, 0x3F51B5, 0x2196F3, 0x03A9F4, 0x00BCD4,
                    0x009688, 0x4CAF50, 0x8BC34A, 0xCDDC39, 0xFFEB3B, 0xFFC107, 0xFF9800, 0xFF5722,
                    0x795548, 0x607D8B});
}

QVariantList ColourChoice::accentColours() {
    return colours({0xFF5252, 0xFF4081, 0xE040FB, 0x7C4DFF, 0x536DFE, 0x448AFF, 0x40C4FF, 0x18FFFF,
                    0x64FFDA, 0x69F0AE, 0xB2FF59, 0xEEFF41, 0xFFFF00, 0xFFD740, 0xFFAB40,
                    0xFF6E40});
}
