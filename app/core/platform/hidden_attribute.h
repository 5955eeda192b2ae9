#pragma once

#include <QString>

// Marks a file or folder hidden. On Windows this runs "attrib +H <path>" with an argument
// list (never a shell) and waits for it; elsewhere a leading dot already hides a name.
// Failures are ignored: a visible log folder is harmless.
void setHiddenAttribute(const QString& path);
