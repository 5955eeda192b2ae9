#pragma once

#include <string>

// Strict UTF-16 to UTF-8: a null text, an empty text and a text with an unpaired surrogate all
// give the empty string, as the Windows conversion with WC_ERR_INVALID_CHARS does. The
// portable twin of the Windows `wideToUtf8`, so the rule is tested on every system.
std::string utf16ToUtf8(const char16_t* text);
