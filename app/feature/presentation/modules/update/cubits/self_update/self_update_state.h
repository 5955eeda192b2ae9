#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

enum class SelfUpdateStatus {
    idle,
    checking,
    upToDate,
    available,
    availableWithChangelog,
    downloading,
    readyToInstall,
    error,
    dismissed,
};

// What the floating update button shows; none for the statuses without a button.
// installUnsupported: the error of a system that starts no installer, where trying again
// cannot help.
enum class SelfUpdateButton {
    none,
    available,
    downloading,
    readyToInstall,
    error,
    installUnsupported
};

SelfUpdateButton selfUpdateButtonFor(SelfUpdateStatus status);

// The self-update of one screen: the versions compared, where the update stands, the release
// notes, and the downloaded installer once it is there.
struct SelfUpdateState {
    Q_GADGET
    QML_VALUE_TYPE(selfUpdateState)
    Q_PROPERTY(bool placed MEMBER placed)
    Q_PROPERTY(int button READ buttonValue)
    Q_PROPERTY(QString latestVersion READ latestText)
    Q_PROPERTY(QString changelog MEMBER changelog)
    Q_PROPERTY(bool showChangelog READ showChangelog)
    Q_PROPERTY(bool forceUpdate MEMBER forceUpdate)
public:
    // A published version record was given: without one nothing about updates is shown.
    bool placed = false;
    SelfUpdateStatus status = SelfUpdateStatus::idle;
    QString installedVersion;
    std::optional<QString> latestVersion;
    // The latest version was read and is newer than the installed one.
    bool newerKnown = false;
    QString changelog;
    QString installerAddress;
    bool forceUpdate = false;
    QString downloadedFile;
    QString program;
    // The system refused to start any installer (no code-signature check here).
    bool installUnsupported = false;

    SelfUpdateButton button() const {
        return status == SelfUpdateStatus::error && installUnsupported
                   ? SelfUpdateButton::installUnsupported
                   : selfUpdateButtonFor(status);
    }
    int buttonValue() const { return int(button()); }
    QString latestText() const { return latestVersion.value_or(QString()); }
    bool showChangelog() const {
        return status == SelfUpdateStatus::availableWithChangelog && !changelog.isEmpty();
    }

    SelfUpdateState with(SelfUpdateStatus next) const {
        SelfUpdateState copy = *this;
        copy.status = next;
        return copy;
    }

    bool operator==(const SelfUpdateState&) const = default;
};
