/*
 * Puts off making the file dialogs until one is needed. createPlatformFileDialogs() hands out a
 * forwarding object, and its first call builds the real dialogs with the maker stored through
 * provideWindowFileDialogs(). The object may therefore be created before the window's side is
 * ready, but the maker must be in place when a dialog is asked for.
 */
#include "core/platform/file_dialogs.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcFileDialogs, "pelnari.file_dialogs")

WindowFileDialogsMaker& windowMaker() {
    static WindowFileDialogsMaker make = nullptr;
    return make;
}

// Hands each call to the window's dialogs, made at the first call after the window's side
// provided its maker.
class ProvidedFileDialogs : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageSource source,
                                                  std::optional<int> quality) override {
        co_return co_await window().pickImage(source, quality);
    }

    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString suggestedName,
                                                           SavedFileKind kind) override {
        co_return co_await window().chooseSaveLocation(std::move(suggestedName), kind);
    }

private:
    std::unique_ptr<FileDialogs> m_window;

    FileDialogs& window() {
        if (!m_window) {
            // fileDialogUnavailable() throws, so a null maker is never called. The error reaches
            // whoever awaits the pick or save, and as m_window stays null, a later call tries
            // again.
            if (!windowMaker())
                fileDialogUnavailable(QStringLiteral("no window of the app is shown"));
            m_window = windowMaker()();
        }
        return *m_window;
    }
};

} // namespace

void fileDialogUnavailable(const QString& reason) {
    qCWarning(lcFileDialogs).noquote() << "no file dialog can be shown:" << reason;
    throw FileDialogUnavailable(reason.toStdString());
}

// A new maker affects only objects that have not made their dialogs yet.
void provideWindowFileDialogs(WindowFileDialogsMaker make) {
    windowMaker() = make;
}

std::unique_ptr<FileDialogs> createPlatformFileDialogs() {
    return std::make_unique<ProvidedFileDialogs>();
}
