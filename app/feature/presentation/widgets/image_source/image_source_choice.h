#pragma once

#include "core/abstract/effect.h"
#include "core/abstract/request_ticket.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class FileUtils;

// The library half of the image source choice: the platform picker at quality 25, then the
// size rule. The camera half is the camera capture, which applies the same rule.
class ImageSourceChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr int imageQuality = 25;

    explicit ImageSourceChoice(QObject* parent = nullptr); // QML: the locator's FileUtils
    ImageSourceChoice(FileUtils& files, QObject* parent = nullptr);

    bool busy() const { return m_busy; }
    // picked() follows with the path, or "" for a cancel, an oversized picture or no picker;
    // a refused picture and a missing picker are first told by effect().
    // A picture the picker could not read or write (a broken or unreadable file) is first
    // announced by failed(), then picked("").
    Q_INVOKABLE void pickFromGallery();

signals:
    void picked(const QString& path);
    void failed();
    void busyChanged();
    // The size toast of a refused picture, for the page to show.
    void effect(const Effect& effect);

private:
    FileUtils& m_files;
    RequestLane m_picks;
    bool m_busy = false;
};
