#pragma once

#include <cstdint>

// Lets the running instance bring its window to the front. Windows gives the foreground only
// to the process the user is busy with, which is this later start, not the running instance.
void allowForegroundFor(std::int64_t processId);
