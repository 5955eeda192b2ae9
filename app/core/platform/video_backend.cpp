/*
 * Settles which media plugin Qt Multimedia will load. select() reads the requested name from the
 * environment, has installed() derive the available names from plugin file names, lets choose()
 * decide between them and writes the result back to the environment.
 */
#include "core/platform/video_backend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace VideoBackend {

namespace {

const QByteArray variable = QByteArrayLiteral("QT_MEDIA_BACKEND");
const QString pluginSuffix = QStringLiteral("mediaplugin");

} // namespace

QString preferred() {
#ifdef Q_OS_WIN
    return QStringLiteral("windows");
#else
    return QStringLiteral("gstreamer");
#endif
}

QStringList installed(const QStringList& pluginFolders) {
    QStringList names;
    for (const QString& folder : pluginFolders) {
        const QDir multimedia(folder + QStringLiteral("/multimedia"));
        for (const QFileInfo& file : multimedia.entryInfoList(QDir::Files)) {
            if (!QLibrary::isLibrary(file.fileName()))
                continue;
            // "libffmpegmediaplugin.so.6" has the complete base name "libffmpegmediaplugin.so";
            // cutting at the first dot, then dropping "lib" and the suffix, leaves "ffmpeg".
            QString name = file.completeBaseName().section(QLatin1Char('.'), 0, 0);
            if (name.startsWith(QLatin1String("lib")))
                name.remove(0, 3);
            if (!name.endsWith(pluginSuffix))
                continue;
            name.chop(pluginSuffix.size());
            // The same plugin may lie in several folders; its name is kept once, at its first
            // place.
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
    }
    return names;
}

QString choose(const QString& requested, const QString& preferredName,
               const QStringList& installedNames) {
    if (!requested.isEmpty() && installedNames.contains(requested))
        return requested;
    if (installedNames.contains(preferredName))
        return preferredName;
    // The first name found, in folder order; value(0) gives an empty string for an empty list
    // instead of failing.
    return installedNames.value(0);
}

QString select() {
    const QString requested = qEnvironmentVariable(variable.constData());
    const QString chosen =
        choose(requested, preferred(), installed(QCoreApplication::libraryPaths()));
    // Without any plugin the variable is removed; otherwise it is written only if the choice
    // differs from the request.
    if (chosen.isEmpty())
        qunsetenv(variable.constData());
    else if (chosen != requested)
        qputenv(variable.constData(), chosen.toUtf8());
    return chosen;
}

} // namespace VideoBackend
