/*
 * Selects the video backend; an empty selection is only logged, and start-up continues without
 * video playback.
 */
#include "core/platform/video_backend.h"
#include "core/utils/error_logger.h"
#include "main/steps/startup_steps.h"

QCoro::Task<> prepareVideoPlayback() {
    if (VideoBackend::select().isEmpty())
        ErrorLogger::instance().logInfo(
            QStringLiteral("Video playback unavailable: no media backend is installed"));
    co_return;
}
