#pragma once

#include <QString>
#include <QStringList>

// The media backend that plays videos. Qt Multimedia loads one backend plugin when the first
// player is made and reads its name from QT_MEDIA_BACKEND; a name whose plugin is missing
// leaves the app with no video at all. So start-up settles the name before any player exists.
namespace VideoBackend {

// The platform's own backend: Media Foundation on Windows, GStreamer elsewhere.
QString preferred();

// Backend names of the media plugins in the plugin folders ("gstreamer", "ffmpeg", ...).
QStringList installed(const QStringList& pluginFolders);

// The backend to use: the requested one when installed, else the preferred one, else any
// installed one; empty when none is installed.
QString choose(const QString& requested, const QString& preferred, const QStringList& installed);

// Chooses among the plugins of the application's library paths and sets QT_MEDIA_BACKEND.
// Returns the name in force, empty when no backend is installed (videos then do not play).
QString select();

} // namespace VideoBackend
