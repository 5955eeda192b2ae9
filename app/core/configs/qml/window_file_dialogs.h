#pragma once

#include "core/platform/file_dialogs.h"

#include <memory>

// The file dialogs shown over the app's window with QtQuick.Dialogs: the platform theme's
// native dialog where it has one, otherwise the one Qt draws in the window.
std::unique_ptr<FileDialogs> createWindowFileDialogs();
