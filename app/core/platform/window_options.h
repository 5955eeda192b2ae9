#pragma once

#include <QSize>
#include <QString>

// The options with which the main window is shown.
struct WindowOptions {
    bool center = true;
    QSize minimumSize;
    QSize maximumSize;
    bool fullScreen = false;
    QString title;
};
