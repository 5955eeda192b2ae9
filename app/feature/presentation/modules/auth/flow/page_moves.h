#pragma once

#include <QString>

namespace page_moves {

// Replaces every page by `route` once the current event is done: the page that asks is
// usually in the middle of one of its holders' signals, and replacing it destroys it.
void replaceStackSoon(const QString& route);

} // namespace page_moves
