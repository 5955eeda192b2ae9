#pragma once

#include <string>

// UTF-16 to UTF-8 by the system's conversion. The empty string stands for every failure: a
// null text, an empty text, and a text that is not valid UTF-16 (an unpaired surrogate).
std::string wideToUtf8(const wchar_t* text);
