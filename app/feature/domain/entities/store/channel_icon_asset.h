#pragma once

#include <QString>
#include <optional>

// The marketplace icon of a channel id; no icon for an unknown channel or none.
std::optional<QString> channelIconAsset(std::optional<qint64> channelId);
