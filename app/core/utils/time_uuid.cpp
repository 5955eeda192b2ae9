/*
 * Builds a version 1 UUID from the clock and random bits, with no state kept between calls.
 */
#include "core/utils/time_uuid.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QUuid>

QString timeBasedUuid() {
    // 100 ns intervals between the Gregorian reform and the Unix epoch.
    constexpr quint64 gregorianOffset = 0x01B21DD213814000ULL;
    // A millisecond is 10,000 steps of 100 ns. The random 0 to 9,999 fills the steps the clock
    // cannot tell, so two ids of one millisecond seldom share a timestamp.
    const quint64 timestamp = quint64(QDateTime::currentMSecsSinceEpoch()) * 10000ULL +
                              gregorianOffset + QRandomGenerator::global()->bounded(10000U);
    QRandomGenerator* random = QRandomGenerator::global();
    // Keeps 14 random bits and sets the top two to binary 10, the UUID variant.
    const quint16 clockSequence = quint16((random->generate() & 0x3FFF) | 0x8000);
    uchar node[6];
    const quint64 nodeBits = random->generate64();
    for (int i = 0; i < 6; ++i)
        node[i] = uchar(nodeBits >> (8 * i));
    node[0] |= 0x01;
    // The timestamp goes in lowest part first: 32 bits, 16 bits, then the top 12 under the version
    // digit 1.
    const QUuid uuid(uint(timestamp & 0xFFFFFFFFULL), ushort((timestamp >> 32) & 0xFFFF),
                     ushort(((timestamp >> 48) & 0x0FFF) | 0x1000), uchar(clockSequence >> 8),
                     uchar(clockSequence & 0xFF), node[0], node[1], node[2], node[3], node[4],
                     node[5]);
    return uuid.toString(QUuid::WithoutBraces);
}
