/*
 * Takes one screen's update through its statuses: start() places a version record and compares it
 * with the installed version, startUpdate() acts on the status it finds, download() fetches the
 * installer, and launchInstaller() starts it and ends the application. The steps hand values on
 * through state(), which they replace with a changed copy, so a new value has to be emitted before
 * the next step reads it. A failed check, download or launch ends in the error status, where
 * newerKnown and installUnsupported decide whether another try checks again, downloads again or
 * does nothing.
 */
#include "cubits/self_update/self_update_cubit.h"

#include "core/configs/deployment_settings.h"
#include "core/exceptions/download_error.h"
#include "core/platform/installer_starter.h"
#include "core/services/http/network_access.h"
#include "core/services/package_version.h"
#include "core/services/update/installer_download.h"
#include "core/services/update/semantic_version.h"
#include "feature/domain/entities/version/app_version_entity.h"
#include "feature/domain/usecases/changelog/get_latest_app_version_use_case.h"
#include "injection/service_locator.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcSelfUpdate, "pelnari.update")

namespace {

// The name the installer is saved under and the folder a zip is unpacked into.
const QString selfUpdateAppName = QStringLiteral("Pelnari Chat");

// The coroutine keeps only a reference, so the use case has to live until the answer is there.
QCoro::Task<std::optional<AppVersionEntity>> selfUpdateLatest(GetLatestAppVersionUseCase& latest) {
    co_return co_await latest.invoke();
}

// The holder shows a failed download with the general text only: the log says why.
QCoro::Task<installer_download::Result> selfUpdateFetch(QNetworkAccessManager& network,
                                                        installer_download::Request order) {
    // A DownloadError is logged and then thrown again below, so the awaiting request still fails.
    // Other exceptions pass through without this log line.
    std::exception_ptr failure;
    installer_download::Result result;
    try {
        result = co_await installer_download::fetch(network, std::move(order));
    } catch (const DownloadError& error) {
        qCWarning(lcSelfUpdate).noquote() << "the installer was not downloaded:" << error.message();
        failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

} // namespace

// Looks at the status alone and so never gives installUnsupported: SelfUpdateState::button()
// settles that case before it calls this.
SelfUpdateButton selfUpdateButtonFor(SelfUpdateStatus status) {
    switch (status) {
    case SelfUpdateStatus::available:
    case SelfUpdateStatus::availableWithChangelog:
        return SelfUpdateButton::available;
    case SelfUpdateStatus::downloading:
        return SelfUpdateButton::downloading;
    case SelfUpdateStatus::readyToInstall:
        return SelfUpdateButton::readyToInstall;
    case SelfUpdateStatus::error:
        return SelfUpdateButton::error;
    // Named one by one in place of a default, so that a compiler can warn about a new status
    // without a case here.
    case SelfUpdateStatus::idle:
    case SelfUpdateStatus::checking:
    case SelfUpdateStatus::upToDate:
    case SelfUpdateStatus::dismissed:
        break;
    }
    return SelfUpdateButton::none;
}

SelfUpdateCubit::SelfUpdateCubit(QObject* parent)
    : SelfUpdateCubit(di().get<GetLatestAppVersionUseCase>(), di().get<InstallerStarter>(),
                      sharedNetworkAccessManager(), systemSettings(), parent) {}

// The use case, the starter and the network manager are held by reference and have to outlive the
// cubit.
SelfUpdateCubit::SelfUpdateCubit(GetLatestAppVersionUseCase& latest, InstallerStarter& starter,
                                 QNetworkAccessManager& network, Settings settings, QObject* parent)
    : Cubit(SelfUpdateState{}, parent)
    , m_latest(latest)
    , m_starter(starter)
    , m_network(network)
    , m_settings(std::move(settings)) {}

SelfUpdateCubit::Settings SelfUpdateCubit::systemSettings() {
    PackageVersion& package = PackageVersion::instance();
    // Read only while the version is still empty; one that is already there is used as it is.
    if (package.version().isEmpty())
        package.read();
    const DeploymentSettings deployment = DeploymentSettings::load();
    return Settings{package.version(),
                    QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                    deployment.installerPublisher, deployment.installerLoopbackHttp};
}

void SelfUpdateCubit::start(const QVariantMap& version) {
    if (version.isEmpty())
        return;
    start(AppVersionEntity::fromJson(QJsonObject::fromVariantMap(version)));
}

// Begins from a fresh state, so a file, a program or installUnsupported left by an earlier record
// is gone. A record without a version takes the installed one: with 1.2.0 installed, 1.2.0 is then
// compared with 1.2.0. The state is emitted before the check because checkForUpdate() reads the
// versions from state().
void SelfUpdateCubit::start(const AppVersionEntity& version) {
    SelfUpdateState next;
    next.placed = true;
    next.installedVersion = m_settings.installedVersion;
    next.latestVersion = version.version.value_or(m_settings.installedVersion);
    next.changelog = version.changelogs.value_or(QString());
    next.installerAddress = version.binaryUrl.value_or(QString());
    next.forceUpdate = version.forceUpdate.value_or(false);
    emitState(std::move(next));
    checkForUpdate();
}

// No record and a failed request both leave the state as it was, so a screen without a placed
// record goes on showing nothing about updates.
void SelfUpdateCubit::startWithLatest() {
    request(
        selfUpdateLatest(m_latest),
        [this](const std::optional<AppVersionEntity>& version) {
            if (version)
                start(*version);
        },
        [](const RequestFailure&) {});
}

void SelfUpdateCubit::checkForUpdate() {
    if (!state().placed)
        return;
    emitState(state().with(SelfUpdateStatus::checking));
    const auto installed = SemanticVersion::parse(state().installedVersion);
    const auto latest = SemanticVersion::parse(state().latestText());
    SelfUpdateState next = state();
    // False when either version cannot be read, so the error set below leads startUpdate() back to
    // a check and not to a download.
    next.newerKnown = installed && latest && latest->newerThan(*installed);
    if (!installed || !latest) {
        qCWarning(lcSelfUpdate).noquote()
            << "version not readable:" << state().installedVersion << state().latestText();
        next.status = SelfUpdateStatus::error;
    } else {
        // The release notes come with the record, so there is always a text, maybe empty.
        next.status =
            next.newerKnown ? SelfUpdateStatus::availableWithChangelog : SelfUpdateStatus::upToDate;
    }
    emitState(std::move(next));
    // Has to follow the emit: the conditions here and in openDialog() look at the emitted state,
    // not at the local copy.
    if (state().newerKnown && state().forceUpdate)
        openDialog();
}

void SelfUpdateCubit::openDialog() {
    if (state().newerKnown)
        emitEffect(Effect::dialog(dialogEffect, QString()));
}

// The statuses without a case ignore the call, so pressing again while downloading starts no
// second download.
void SelfUpdateCubit::startUpdate() {
    switch (state().status) {
    case SelfUpdateStatus::available:
    case SelfUpdateStatus::availableWithChangelog:
        download();
        break;
    case SelfUpdateStatus::error:
        // This system starts no installer: another download would end the same way.
        if (state().installUnsupported)
            break;
        // Without a newer version known there is nothing to download: check again.
        if (state().newerKnown)
            download();
        else
            checkForUpdate();
        break;
    case SelfUpdateStatus::readyToInstall:
        launchInstaller();
        break;
    default:
        break;
    }
}

void SelfUpdateCubit::download() {
    // Told before the download: an installer this system would not start is not fetched.
    if (!m_starter.startsInstallers()) {
        qCWarning(lcSelfUpdate) << "this system starts no installer: the update is not downloaded";
        SelfUpdateState next = state().with(SelfUpdateStatus::error);
        next.installUnsupported = true;
        emitState(std::move(next));
        return;
    }
    emitState(state().with(SelfUpdateStatus::downloading));
    installer_download::Request order{QUrl(state().installerAddress), m_settings.downloadsFolder,
                                      selfUpdateAppName, state().latestText(),
                                      m_settings.loopbackHttp};
    request(
        selfUpdateFetch(m_network, std::move(order)),
        [this](const installer_download::Result& result) {
            // Copied from the state at the time the download ends, not from the one it began with,
            // so other fields changed in between are kept.
            SelfUpdateState next = state().with(SelfUpdateStatus::readyToInstall);
            next.downloadedFile = result.file;
            next.program = result.program;
            emitState(std::move(next));
        },
        [this](const RequestFailure&) { emitState(state().with(SelfUpdateStatus::error)); });
}

// A dismissed update is accepted too: dismissing keeps the downloaded file and program in the
// state, so an installer fetched before it can still be started.
void SelfUpdateCubit::launchInstaller() {
    const SelfUpdateStatus status = state().status;
    if (status != SelfUpdateStatus::readyToInstall && status != SelfUpdateStatus::dismissed)
        return;
    const QString program = state().program;
    // The program is empty when nothing was downloaded, and the files may have been moved or
    // deleted since. The error keeps newerKnown, so with a newer version known the next
    // startUpdate() downloads again.
    if (program.isEmpty() || !QFileInfo(state().downloadedFile).isFile() ||
        !QFileInfo(program).isFile()) {
        qCWarning(lcSelfUpdate) << "the downloaded installer is gone";
        emitState(state().with(SelfUpdateStatus::error));
        return;
    }
    switch (m_starter.startSigned(program, m_settings.publisher)) {
    case InstallerStarter::Outcome::started:
        // No new state is emitted on success, as the application is about to end.
        m_starter.quitApplication();
        return;
    case InstallerStarter::Outcome::refused:
        qCWarning(lcSelfUpdate) << "the installer's signature was refused; it was not started";
        break;
    case InstallerStarter::Outcome::failed:
        qCWarning(lcSelfUpdate) << "the installer could not be started";
        break;
    // Unlike refused and failed, this sets installUnsupported, which gives the button its own kind
    // and makes startUpdate() do nothing in the error status.
    case InstallerStarter::Outcome::unsupported: {
        qCWarning(lcSelfUpdate) << "this system starts no installer: the update is not installed";
        SelfUpdateState next = state().with(SelfUpdateStatus::error);
        next.installUnsupported = true;
        emitState(std::move(next));
        return;
    }
    }
    // Refused and failed end here without setting installUnsupported, so startUpdate() can
    // download the installer again.
    emitState(state().with(SelfUpdateStatus::error));
}

// Only the status changes: the button goes away, while openDialog() still works when a newer
// version is known.
void SelfUpdateCubit::dismissUpdate() {
    emitState(state().with(SelfUpdateStatus::dismissed));
}
