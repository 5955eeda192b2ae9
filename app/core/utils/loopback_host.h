#pragma once

#include <QString>

// True for a host that names this machine: "localhost" or a loopback address (127.0.0.0/8,
// ::1), with or without the brackets of an IPv6 literal.
bool isLoopbackHost(const QString& host);
