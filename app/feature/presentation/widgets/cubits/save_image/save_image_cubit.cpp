/*
 * Runs a picture save as one request of the holder: the texts are read, loading is published, and
 * a coroutine that knows nothing of the holder does the file work. faultReported wraps that work
 * and turns its errors into an empty optional, so the result handler can tell three outcomes
 * apart: true is saved, false is cancelled, empty is failed. Each outcome sets a state and raises
 * a toast with the same text.
 */
#include "cubits/save_image/save_image_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/services/crash/crash_reporter.h"
#include "core/services/ui_context.h"
#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "cubits/fault_reported.h"
#include "cubits/save_image/saved_file_name.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <QDateTime>

namespace {

struct SaveImageTexts {
    QString success;
    QString cancelled;
    QString failed;
};

// The texts of the screen the save started on; without a screen nobody reads them, so they
// stay the plain untranslated words.
SaveImageTexts saveImageTexts() {
    const AppLocalizations* texts = UiContext::instance().localizations();
    if (!texts)
        return {QStringLiteral("success"), QStringLiteral("failed"), QStringLiteral("failed")};
    return {texts->text("save_image_success"), texts->text("save_image_cancelled"),
            texts->text("save_image_failed")};
}

// Never touches the holder: true when saved, false when cancelled; errors are rethrown.
QCoro::Task<bool> saveImageFile(FileUtils& files, QString url, std::optional<QString> name) {
    // The address and the name are copies kept in the coroutine frame, so they stay valid across
    // this wait; `files` is a reference and must outlive the work.
    const bool saved = co_await files.saveImage(url, name);
    co_return saved;
}

} // namespace

SaveImageCubit::SaveImageCubit(QObject* parent)
    : SaveImageCubit(di(), parent) {}

// Stores lookups instead of services, so nothing is fetched from the locator until a save runs;
// the locator must outlive the holder.
SaveImageCubit::SaveImageCubit(ServiceLocator& locator, QObject* parent)
    : Cubit(SaveImageState{}, parent)
    , m_files([&locator]() -> FileUtils& { return locator.get<FileUtils>(); })
    , m_crashReporter([&locator]() -> CrashReporter& { return locator.get<CrashReporter>(); }) {}

SaveImageCubit::SaveImageCubit(FileUtils& files, CrashReporter& crashReporter, QObject* parent)
    : Cubit(SaveImageState{}, parent)
    , m_files([&files]() -> FileUtils& { return files; })
    , m_crashReporter([&crashReporter]() -> CrashReporter& { return crashReporter; }) {}

QCoro::Task<> SaveImageCubit::saveImage(QString url, std::optional<QString> name) {
    // Read before the request starts and captured by value, so the handler does not depend on the
    // UI context when the work ends.
    const SaveImageTexts texts = saveImageTexts();
    emitState({DataStatusEnum::loading, {}});
    std::optional<QString> suggested;
    if (name)
        suggested = saved_file_name::stamped(*name, QDateTime::currentDateTime());
    // The failure handler is empty because errors of the work reach the result handler as an empty
    // optional.
    return awaitedRequest(
        *this, m_requests,
        faultReported(m_crashReporter(), saveImageFile(m_files(), url, std::move(suggested))),
        [this, texts](std::optional<bool> saved) {
            if (saved.value_or(false)) {
                emitState({DataStatusEnum::loaded, texts.success});
                emitEffect(Effect::toastSuccess(texts.success));
                return;
            }
            // This tests whether a value is held, not whether it is true: a held value can only be
            // false here, which means cancelled.
            const QString& why = saved ? texts.cancelled : texts.failed;
            emitState({DataStatusEnum::failed, why});
            emitEffect(Effect::toastError(why));
        },
        [](const RequestFailure&) {});
}

void SaveImageCubit::save(const QString& url, const QVariant& name) {
    const bool none = name.isNull() || !name.isValid();
    runDetached(saveImage(url, none ? std::nullopt : std::optional(name.toString())));
}
