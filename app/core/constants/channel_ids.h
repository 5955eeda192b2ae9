#pragma once

#include <QtGlobal>

// The backend's ids of the marketplaces a store can be on.
namespace channel_ids {
inline constexpr qint64 lazada = 4;
inline constexpr qint64 shopee = 64;
inline constexpr qint64 tokopedia = 128;
inline constexpr qint64 tikTokShop = 131076;
} // namespace channel_ids
