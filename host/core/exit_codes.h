#pragma once

// What the program returns to whoever started it.
namespace exitCodes {

inline constexpr int normalEnd = 0;
// The launch went to the instance that was already running.
inline constexpr int handedOver = 1;
// The main window, the engine or the application library could not be made.
inline constexpr int startFailed = 1;

} // namespace exitCodes
