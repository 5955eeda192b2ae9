#include "cubits/save_video/save_video_cubit.h"

#include "core/services/crash/crash_reporter.h"
#include "core/services/ui_context.h"
#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <exception>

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

SaveVideoCubit::SaveVideoCubit(ServiceLocator& locator, QObject* parent)
    : SaveVideoCubit(locator.get<FileUtils>(), locator.get<CrashReporter>(), parent) {}

SaveVideoCubit::SaveVideoCubit(FileUtils& files, CrashReporter& crashReporter, QObject* parent)
    : Cubit(SaveVideoState{}, parent)
    , m_files(files)
    , m_crashReporter(crashReporter) {}

QCoro::Task<> SaveVideoCubit::saveVideo(QString savePath, QString url) {
    const QString failed = failedText();
    emitState({DataStatusEnum::loading, {}});
    const RequestTicket ticket = takeTicket(m_requests);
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
        emitState({DataStatusEnum::failed, failed});
    else
        emitState({DataStatusEnum::loaded, {}});
}

void SaveVideoCubit::save(const QString& savePath, const QString& url) {
    runDetached(saveVideo(savePath, url));
}
