#pragma once

// The entry points of the media library (libapp_media beside the application library), which
// holds everything that links Qt Multimedia. The application resolves them by name on the
// first sound or camera; the library implements them with these exact names.
class MediaCamera;
class SoundPlayer;

namespace mediaLibraryEntry {

// Raised with any change of SoundPlayer, MediaCamera or the signatures below: a library of
// another build answers another number and is not used.
constexpr int interfaceVersion = 1;

// int (): interfaceVersion as the library was built.
constexpr char versionSymbol[] = "pelnari_media_interface_version";
// SoundPlayer* (): a new sound player, owned by the caller.
constexpr char soundPlayerSymbol[] = "pelnari_media_make_sound_player";
// MediaCamera* (): a new camera platform, owned by the caller.
constexpr char cameraSymbol[] = "pelnari_media_make_camera";

using VersionFunction = int (*)();
using SoundPlayerFactory = SoundPlayer* (*)();
using CameraFactory = MediaCamera* (*)();

} // namespace mediaLibraryEntry
