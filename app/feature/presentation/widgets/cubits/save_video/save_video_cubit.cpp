/*
 * Runs a video download as one request of the holder and publishes loading, then loaded or failed.
 * The download is a coroutine without access to the holder, wrapped by faultReported, so its
 * errors arrive at the result handler as an empty optional. No toast effect is raised here; the
 * failure text travels in the state.
 */
#include "cubits/save_video/save_video_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/services/crash/crash_reporter.h"
#include "core/services/ui_context.h"
#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "cubits/fault_reported.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

namespace {

// The failure text of the screen the save started on; without a screen nobody reads it.
QString failedText() {
    const AppLocalizations* texts = UiContext::instance().localizations();
    return texts ? texts->text("video_save_failed") : QStringLiteral("failed");
}

// Never touches the holder.
QCoro::Task<> downloadSavedVideo(FileUtils& files, QString url, QString savePath) {
    co_await files.downloadVideoToFile(url, savePath);
}

} // namespace

SaveVideoCubit::SaveVideoCubit(QObject* parent)
    : SaveVideoCubit(di(), parent) {}

// Both services are fetched from the locator at once, so they must be available when the holder is
// made, and must outlive it.
SaveVideoCubit::SaveVideoCubit(ServiceLocator& locator, QObject* parent)
    : SaveVideoCubit(locator.get<FileUtils>(), locator.get<CrashReporter>(), parent) {}

SaveVideoCubit::SaveVideoCubit(FileUtils& files, CrashReporter& crashReporter, QObject* parent)
    : Cubit(SaveVideoState{}, parent)
    , m_files(files)
    , m_crashReporter(crashReporter) {}

QCoro::Task<> SaveVideoCubit::saveVideo(QString savePath, QString url) {
    // Taken now and captured by value, so the handler needs no screen when the download ends.
    const QString failed = failedText();
    emitState({DataStatusEnum::loading, {}});
    return awaitedRequest(
        *this, m_requests,
        faultReported(m_crashReporter, downloadSavedVideo(m_files, url, savePath)),
        [this, failed](std::optional<bool> saved) {
            // Work without a value yields true on success, so holding a value at all means the
            // video was saved.
            if (saved)
                emitState({DataStatusEnum::loaded, {}});
            else
                emitState({DataStatusEnum::failed, failed});
        },
        [](const RequestFailure&) {});
}

void SaveVideoCubit::save(const QString& savePath, const QString& url) {
    runDetached(saveVideo(savePath, url));
}
