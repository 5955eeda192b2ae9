#pragma once

#include <QUrl>
#include <memory>

// Hands a link to the application the system chooses for it (browser, mail program).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // False when the system has nothing that opens it.
    virtual bool open(const QUrl& url) = 0;
};

// The system's own opener (QDesktopServices).
std::unique_ptr<UrlOpener> createDesktopUrlOpener();
