#pragma once

#include <QString>

// Where the one running instance of the program is found, private to the user: the lock file
// that the running instance holds and the local socket it listens on. Both lie in the user's
// runtime folder (XDG_RUNTIME_DIR, which only the user can enter); on Windows the lock lies
// in the user's temporary folder and the pipe's name carries the user's name.
struct InstanceLocation {
    QString lockFile;
    QString serverName;

    static InstanceLocation forCurrentUser();
};
