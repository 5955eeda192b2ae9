/*
 * Walks a zero-terminated UTF-16 text, joins each surrogate pair into one code point and writes
 * every code point as one to four bytes. An unpaired half discards what was converted so far.
 */
#include "utf16_to_utf8.h"

namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendCodePoint(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

} // namespace

std::string utf16ToUtf8(const char16_t* text) {
    if (!text)
        return {};
    std::string out;
    for (const char16_t* at = text; *at; ++at) {
        char32_t point = *at;
        if (isHighSurrogate(*at)) {
            // Reading one unit ahead stays inside the text: after the last unit comes the
            // terminator, which is no low surrogate.
            if (!isLowSurrogate(at[1]))
                return {};
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0 9F 98 80.
            point = 0x10000 + ((char32_t(*at) - 0xD800) << 10) + (char32_t(at[1]) - 0xDC00);
            ++at;
        } else if (isLowSurrogate(*at)) {
            return {};
        }
        appendCodePoint(out, point);
    }
    return out;
}
