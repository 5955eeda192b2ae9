/*
 * Reads a colour from hexadecimal text by way of one ARGB number.
 */
#include "core/utils/color_extension.h"

#include <algorithm>

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

std::optional<QColor> ColorExtension::fromHex(const QString& hex) {
    QString digits = hex;
    const qsizetype hash = digits.indexOf(u'#');
    // Only the first # is removed, wherever it stands; a second one fails the digit check.
    if (hash >= 0)
        digits.remove(hash, 1);
    if (hex.size() == 6 || hex.size() == 7)
        digits.prepend(QStringLiteral("ff"));
    // Up to 16 digits fit in 64 bits; only the low 32 bits make the colour.
    if (digits.isEmpty() || digits.size() > 16 ||
        !std::all_of(digits.begin(), digits.end(), isHexDigit))
        return std::nullopt;
    bool ok = false;
    const quint64 value = digits.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    // With "abc" the number is 0x00000abc: alpha 0, red 0, green 0x0a, blue 0xbc.
    return QColor::fromRgba(static_cast<QRgb>(value & 0xffffffffu));
}
