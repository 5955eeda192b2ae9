#pragma once

#include "core/platform/url_opener.h"

#include <QList>

// Records the links handed to the system instead of opening them.
class RecordingUrlOpener : public UrlOpener {
public:
    bool answer = true;
    QList<QUrl> opened;

    bool open(const QUrl& url) override {
        opened.append(url);
        return answer;
    }
};
