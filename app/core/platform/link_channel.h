#pragma once

// How the host's protocol-handler plugin meets the application library: a child of the UI
// engine with this object name, a `QStringList initialArguments` property (the program's own
// launch arguments) and a `launchReceived(QStringList)` signal (each later start's arguments).
// The library never calls the host; it only listens to this object.
namespace linkChannel {

inline constexpr char objectName[] = "pelnari.protocolHandler";
inline constexpr char initialArgumentsProperty[] = "initialArguments";
inline constexpr char launchSignal[] = "launchReceived(QStringList)";

} // namespace linkChannel
