#pragma once

#include <QLoggingCategory>

// The stores' connections and re-authorisations. A failure the user sees only as a fixed toast
// writes why here: a failed request is logged with its status and text where every request's
// failure is, and a failure without an answer (nothing sent, or an answer that is no renewal)
// once by its holder. Never a token or a request's body.
Q_DECLARE_LOGGING_CATEGORY(lcChannels)
