#pragma once

#include <QtGlobal>

// Ids of the fake backend's seeded world.
namespace seed {

inline constexpr qint64 buyerId = 90001;
// A seller message: buyer messages cannot be edited.
inline constexpr qint64 sellerMessageId = 880003;
inline constexpr qint64 storeId = 501;
inline constexpr qint64 tagId = 2;
inline constexpr qint64 viewId = 2;
inline constexpr qint64 groupId = 1;
inline constexpr qint64 agentId = 103;
inline constexpr qint64 quickReplyId = 1;
inline constexpr qint64 autoReplyId = 1;
inline constexpr qint64 tokopedia = 128;

} // namespace seed
