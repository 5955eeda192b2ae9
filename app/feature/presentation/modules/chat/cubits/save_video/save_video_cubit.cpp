/*
 * Downloads a video to a file and publishes loading, then loaded or failed. Each save takes a
 * ticket from m_requests, and only a call whose ticket is still current publishes its outcome. A
 * failed download goes to the crash reporter in either case.
 */
#include "cubits/save_video/save_video_cubit.h"

#include "core/services/crash/crash_reporter.h"
#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "cubits/inbox_action/screen_texts.h"
#include "injection/service_locator.h"

#include <exception>

namespace {

// Never touches the holder.
QCoro::Task<> downloadSavedVideo(FileUtils& files, QString url, QString savePath) {
    // Both strings are taken by value, so the coroutine frame keeps them alive while the download
    // is suspended.
    co_await files.downloadVideoToFile(url, savePath);
}

} // namespace

SaveVideoCubit::SaveVideoCubit(QObject* parent)
    : SaveVideoCubit(di(), parent) {}

SaveVideoCubit::SaveVideoCubit(ServiceLocator& locator, QObject* parent)
    : SaveVideoCubit(locator.get<FileUtils>(), locator.get<CrashReporter>(), parent) {}

SaveVideoCubit::SaveVideoCubit(FileUtils& files, CrashReporter& crashReporter, QObject* parent)
    : Cubit(SaveVideoState{}, parent)
    , m_files(files)
    , m_crashReporter(crashReporter) {}

QCoro::Task<> SaveVideoCubit::saveVideo(QString savePath, QString url) {
    const QString failedText =
        screen_texts::text("video_save_failed", screen_texts::failedWithoutScreen());
    emitState({DataStatusEnum::loading, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    // Taken before the wait, so that reporting an error afterwards reads no member; the ticket is
    // checked before emitState touches the cubit.
    CrashReporter& crashReporter = m_crashReporter;
    std::exception_ptr error;
    try {
        co_await downloadSavedVideo(m_files, url, savePath);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        crashReporter.captureException(error);
    if (!ticket.isCurrent())
        co_return;
    if (error)
        emitState({DataStatusEnum::failed, failedText});
    else
        emitState({DataStatusEnum::loaded, {}});
}

void SaveVideoCubit::save(const QString& savePath, const QString& url) {
    runDetached(saveVideo(savePath, url));
}
