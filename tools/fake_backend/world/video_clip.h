#pragma once

#include <QByteArray>

// The short video that seeded video messages play: an uncompressed AVI made on the fly, so no
// binary file sits in the seed. Three seconds at 5 frames a second; every player's demuxer
// reads it without a codec pack.
namespace video_clip {

constexpr int widthPixels = 160;
constexpr int heightPixels = 90;
constexpr int framesPerSecond = 5;
constexpr int frameCount = 15;

QByteArray avi();

} // namespace video_clip
