#pragma once

#include <QString>

// A new time-based (version 1) UUID in its 36-character text form: the current time in
// 100 ns steps since 1582-10-15, a random clock sequence and a random node id with the
// multicast bit set (no hardware address leaves the machine).
QString timeBasedUuid();
