#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// This computer's time zone set to another one (a TZ name such as "Asia/Makassar") while the
// object lives, then the one before again.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
        : m_before(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        if (m_before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_before);
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    QByteArray m_before;
};
