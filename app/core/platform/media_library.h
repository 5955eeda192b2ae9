#pragma once

#include "core/platform/media_library_entry.h"

#include <QLibrary>
#include <QString>
#include <memory>

class MediaCamera;
class SoundPlayer;

// The media library, loaded on first use: the start-up then loads neither Qt Multimedia nor the
// audio libraries it pulls in. Once loaded it stays loaded (its objects may outlive any user).
// A library that is missing, cannot be loaded or belongs to another build leaves sounds silent
// and cameras unavailable; the reason is logged once. For the GUI thread.
class MediaLibrary {
public:
    // `file`: the library's path without the platform's prefix and suffix ("<folder>/app_media").
    explicit MediaLibrary(QString file);
    ~MediaLibrary();
    MediaLibrary(const MediaLibrary&) = delete;
    MediaLibrary& operator=(const MediaLibrary&) = delete;

    // The program's: beside the application library, in the "data" folder of the program.
    static MediaLibrary& shared();

    // Loads the library on the first call; whether it is usable.
    bool load();
    // Why the library is not usable; empty while it is (or was not tried yet).
    QString errorString() const;

    // New objects of the library; null when it is not usable.
    std::unique_ptr<SoundPlayer> makeSoundPlayer();
    std::unique_ptr<MediaCamera> makeCamera();

private:
    QString missingEntry(const char* symbol) const;
    bool fail(const QString& reason);

    enum class State { NotTried, Loaded, Failed };
    QLibrary m_library;
    State m_state = State::NotTried;
    QString m_error;
    mediaLibraryEntry::SoundPlayerFactory m_makeSoundPlayer = nullptr;
    mediaLibraryEntry::CameraFactory m_makeCamera = nullptr;
};
