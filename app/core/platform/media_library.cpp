/*
 * Loads the media plugin on first use and makes sound players and cameras from it. Both make
 * methods go through load(), which resolves the entry points, checks the interface version and
 * remembers the outcome in m_state. Every failed step ends in fail(), after which the make methods
 * return null and errorString() gives the reason.
 */
#include "core/platform/media_library.h"

#include "core/platform/media_camera.h"
#include "core/services/notifications/sound_player.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMediaLibrary, "pelnari.media")

MediaLibrary::MediaLibrary(QString file)
    : m_library(file) {}

// Not unloaded: a sound player or camera made by the library may still exist.
MediaLibrary::~MediaLibrary() = default;

MediaLibrary& MediaLibrary::shared() {
    // The name has no suffix because QLibrary tries the platform's own, such as .so or .dll.
    static MediaLibrary library(QCoreApplication::applicationDirPath() +
                                QStringLiteral("/data/app_media"));
    return library;
}

bool MediaLibrary::load() {
    // The first outcome is final: after a failure nothing is tried again for the life of this
    // object.
    if (m_state != State::NotTried)
        return m_state == State::Loaded;
    if (!m_library.load())
        return fail(m_library.errorString());
    const auto version = reinterpret_cast<mediaLibraryEntry::VersionFunction>(
        m_library.resolve(mediaLibraryEntry::versionSymbol));
    if (!version)
        return fail(missingEntry(mediaLibraryEntry::versionSymbol));
    // The version is compared before either factory is resolved, since a factory from a different
    // interface could not be called reliably.
    if (const int built = version(); built != mediaLibraryEntry::interfaceVersion) {
        return fail(QStringLiteral("%1 has interface version %2, %3 expected")
                        .arg(m_library.fileName())
                        .arg(built)
                        .arg(mediaLibraryEntry::interfaceVersion));
    }
    m_makeSoundPlayer = reinterpret_cast<mediaLibraryEntry::SoundPlayerFactory>(
        m_library.resolve(mediaLibraryEntry::soundPlayerSymbol));
    m_makeCamera = reinterpret_cast<mediaLibraryEntry::CameraFactory>(
        m_library.resolve(mediaLibraryEntry::cameraSymbol));
    // Both factories are required: a library with sounds but no camera entry is rejected as a
    // whole.
    if (!m_makeSoundPlayer)
        return fail(missingEntry(mediaLibraryEntry::soundPlayerSymbol));
    if (!m_makeCamera)
        return fail(missingEntry(mediaLibraryEntry::cameraSymbol));
    m_state = State::Loaded;
    qCInfo(lcMediaLibrary) << "media library loaded:" << m_library.fileName();
    return true;
}

QString MediaLibrary::missingEntry(const char* symbol) const {
    return QStringLiteral("%1 has no %2").arg(m_library.fileName(), QLatin1String(symbol));
}

bool MediaLibrary::fail(const QString& reason) {
    m_state = State::Failed;
    m_error = reason;
    // The factories point into the library's code, so they are cleared before it is unloaded.
    m_makeSoundPlayer = nullptr;
    m_makeCamera = nullptr;
    if (m_library.isLoaded())
        m_library.unload(); // of another build: nothing of it was made
    qCWarning(lcMediaLibrary).noquote()
        << "media library unavailable, no sounds and no camera:" << reason;
    return false;
}

QString MediaLibrary::errorString() const {
    return m_error;
}

std::unique_ptr<SoundPlayer> MediaLibrary::makeSoundPlayer() {
    if (!load())
        return nullptr;
    // The factory's raw pointer is owned by the caller from here on.
    return std::unique_ptr<SoundPlayer>(m_makeSoundPlayer());
}

std::unique_ptr<MediaCamera> MediaLibrary::makeCamera() {
    if (!load())
        return nullptr;
    return std::unique_ptr<MediaCamera>(m_makeCamera());
}
