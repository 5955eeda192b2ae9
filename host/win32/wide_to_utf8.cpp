#include "wide_to_utf8.h"

#include "windows_api.h"

#include <cwchar>

std::string wideToUtf8(const wchar_t* text) {
    if (!text)
        return {};
    // With the terminator, so a length of 1 or less means an empty text or a failure.
    const int withTerminator =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    const int length = withTerminator - 1;
    if (length <= 0)
        return {};
    std::string out(std::size_t(length), '\0');
    const int written =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, int(std::wcslen(text)), out.data(),
                            length, nullptr, nullptr);
    return written == 0 ? std::string() : out;
}
