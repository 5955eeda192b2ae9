#pragma once

#include <QString>
#include <memory>

// Starts a downloaded installer, but only one whose code signature is valid and names the
// expected publisher. Checking and starting are one operation so that the file that is
// checked is the file that is started: an implementation keeps the file from being changed
// between the two.
class InstallerStarter {
public:
    enum class Outcome {
        started,
        // The signature is missing, invalid, or names another publisher: nothing was started.
        refused,
        // The file could not be read, or the system would not open it.
        failed,
        // This system has no code-signature check: no installer is ever started here.
        unsupported,
    };

    virtual ~InstallerStarter() = default;

    // False where no installer is ever started (no code-signature check): known before
    // anything is downloaded.
    virtual bool startsInstallers() const = 0;
    virtual Outcome startSigned(const QString& program, const QString& publisher) = 0;
    // Ends the application once the installer is running.
    virtual void quitApplication() = 0;
};

// The platform's own: on Windows the Authenticode check and the shell; elsewhere no code
// signature can be checked, so no program is started (unsupported).
std::unique_ptr<InstallerStarter> createPlatformInstallerStarter();
