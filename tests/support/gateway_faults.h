#pragma once

#include "fake_fault.h"

#include <QByteArray>

// A write behind a gateway whose answer is lost: the gateway's own page comes back in place of
// the service's answer, whether the service stored the write or not. For the tables of what a
// holder shows after each.
namespace gateway_faults {

inline const QByteArray page = "<html><body>504 Gateway Time-out</body></html>";

// The service stored the write; the gateway's page answered it.
inline FakeFault storedThenPage() {
    return FakeFault::handledThenAnswered(504, page, "text/html");
}

// The gateway's page answered and nothing was stored.
inline FakeFault pageNothingStored() {
    return FakeFault::withStatus(504, page, "text/html");
}

} // namespace gateway_faults
