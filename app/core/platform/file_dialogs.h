#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

enum class ImageSource { camera, gallery };
enum class SavedFileKind { image, video };

// The platform has no dialog of the asked kind: the user could not choose, which is not a
// cancel.
class FileDialogUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The image picker and the save-file dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The path of one picked image, none when the user cancels. With a quality (0 to 100) the
    // picker re-encodes the image at that quality; that is the only compression.
    virtual QCoro::Task<std::optional<QString>> pickImage(ImageSource source,
                                                          std::optional<int> quality) = 0;
    // The path the user chose for a new file, proposing `suggestedName`; none when cancelled.
    virtual QCoro::Task<std::optional<QString>> chooseSaveLocation(QString suggestedName,
                                                                   SavedFileKind kind) = 0;
};

// The file dialogs of the app's window, as the window's QML side makes them (see
// provideWindowFileDialogs): the platform theme's native dialog where it has one, otherwise
// the dialog Qt draws in the window. Throws FileDialogUnavailable, after a log line with the
// reason, where neither can be shown (no window, the QML module missing), and for the camera,
// which belongs to the kit's camera capture.
std::unique_ptr<FileDialogs> createPlatformFileDialogs();

// Makes the dialogs of the window. Only the QML side can, having the window's engine: it
// provides its maker when the app's root is made, which may be after the dialogs were asked
// for, so they ask for it at each use.
using WindowFileDialogsMaker = std::unique_ptr<FileDialogs> (*)();
void provideWindowFileDialogs(WindowFileDialogsMaker make);

// Logs why no file dialog can be shown and throws FileDialogUnavailable.
[[noreturn]] void fileDialogUnavailable(const QString& reason);
