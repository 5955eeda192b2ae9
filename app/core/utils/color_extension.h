#pragma once

#include <QColor>
#include <QString>
#include <optional>

class ColorExtension {
public:
    // "#1a2b3c" and "1a2b3c" give an opaque colour, "801a2b3c" one with alpha 0x80. Any other
    // length is read as it is, so three digits give a fully transparent colour. None when the
    // text is no hexadecimal number.
    static std::optional<QColor> fromHex(const QString& hex);
};
