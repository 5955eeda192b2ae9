#pragma once

#include <QString>

class QFile;

// The app's own files (the daily logs, the boxes) are for the user alone: files 0600 and
// folders 0700 whatever the umask, and those an earlier version left readable are tightened
// when the app opens them again. Elsewhere than on Unix the user's profile already keeps
// them private, and nothing changes there.
namespace private_files {

// Creates the folder when missing (missing parents with the system's defaults: they are not
// ours) and makes it private. False with the reason when the folder cannot be created.
bool makeFolder(const QString& path, QString* error = nullptr);
// Creates the file empty when missing and makes it private. False with the reason when it
// cannot be created.
bool makeFile(const QString& path, QString* error = nullptr);
// Makes the file private when it exists.
void tighten(const QString& path);
// Opens the file for appending; a file this creates is private from the start.
bool openToAppend(QFile& file);

} // namespace private_files
