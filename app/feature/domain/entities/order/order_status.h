#pragma once

#include <QLatin1StringView>
#include <array>

// The order statuses as the backend names them. The first six, in order, are the progress of
// an order that is neither cancelled nor returned.
namespace order_status {

inline constexpr QLatin1StringView kCreated("CREATED");
inline constexpr QLatin1StringView kProcess("PROCESS");
inline constexpr QLatin1StringView kPicked("PICKED");
inline constexpr QLatin1StringView kPacked("PACKED");
inline constexpr QLatin1StringView kShipped("SHIPPED");
inline constexpr QLatin1StringView kFinish("FINISH");
inline constexpr QLatin1StringView kCancelled("CANCELLED");
inline constexpr QLatin1StringView kReturned("RETURNED");

inline constexpr std::array<QLatin1StringView, 6> kProgress{kCreated, kProcess, kPicked,
                                                            kPacked,  kShipped, kFinish};

} // namespace order_status
