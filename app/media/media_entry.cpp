// The media library's entry points (core/platform/media_library_entry.h): the application
// resolves them by name, so they are the library's only exported symbols.
#include "core/platform/media_library_entry.h"
#include "qt_media_camera.h"
#include "qt_sound_player.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int pelnari_media_interface_version() {
    return mediaLibraryEntry::interfaceVersion;
}

extern "C" Q_DECL_EXPORT SoundPlayer* pelnari_media_make_sound_player() {
    return new QtSoundPlayer;
}

extern "C" Q_DECL_EXPORT MediaCamera* pelnari_media_make_camera() {
    return new QtMediaCamera;
}
