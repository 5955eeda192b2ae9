#pragma once

#include <QString>

struct RequestFailure;

// The assistant holders word their failures in the language of the screen on show, and say
// the plain "failed" when no screen is there to show them.
namespace assistant_texts {

// The text of `id` in the screen's language; "failed" without a screen.
QString fixedText(const char* id);

// A failed call: the server's (or the transport's) own text when it sent one, else the fixed
// text `id`. Without a screen the text is "failed", unless `serverTextWithoutScreen` lets the
// server's own text through even then.
QString failureText(const RequestFailure& failure, const char* id, bool serverTextWithoutScreen);

} // namespace assistant_texts
