/*
 * Runs one gallery pick at a time as a detached coroutine and sorts its outcome into signals. The
 * busy flag goes up before the picker opens and down before any result is told. While the ticket
 * is current, each handled outcome ends in one picked(), after the failed() or effect() that
 * explains an empty path.
 */
#include "image_source/image_source_choice.h"

#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "image_source/picked_image_limit.h"
#include "injection/service_locator.h"

#include <QCoreApplication>
#include <exception>

ImageSourceChoice::ImageSourceChoice(QObject* parent)
    : ImageSourceChoice(di().get<FileUtils>(), parent) {}

ImageSourceChoice::ImageSourceChoice(FileUtils& files, QObject* parent)
    : QObject(parent)
    , m_files(files) {}

void ImageSourceChoice::pickFromGallery() {
    if (m_busy)
        return;
    m_busy = true;
    emit busyChanged();
    // The lambda captures nothing: a coroutine keeps its parameters in its own frame, while
    // captures would die with the temporary lambda at the first suspension.
    runDetached(
        [](FileUtils& files, ImageSourceChoice* self, RequestTicket ticket) -> QCoro::Task<> {
            std::optional<QString> picked;
            bool failed = false;
            bool noDialog = false;
            // The handlers only set flags, so both failures still pass the ticket check and the
            // busy reset below.
            try {
                picked = co_await files.pickImage(ImageSource::gallery, imageQuality);
            } catch (const FileDialogUnavailable&) {
                noDialog = true;
            } catch (const std::exception&) {
                failed = true;
            }
            // Checked before `self` is touched after the wait; a stale ticket ends here without a
            // signal.
            if (!ticket.isCurrent())
                co_return;
            // Cleared before the result signals, so a handler of picked() can start the next pick
            // at once.
            self->m_busy = false;
            emit self->busyChanged();
            if (failed) {
                emit self->failed();
                emit self->picked(QString());
                co_return;
            }
            // The user could not choose: no cancel, so it is told (the dialogs logged why).
            if (noDialog) {
                emit self->effect(Effect::toastError(qtTrId("file_dialog_unavailable")));
                emit self->picked(QString());
                co_return;
            }
            const std::optional<Effect> refused =
                picked ? PickedImageLimit::refusal(*picked) : std::nullopt;
            if (refused)
                emit self->effect(*refused);
            emit self->picked(picked && !refused ? *picked : QString());
        }(m_files, this, RequestTicket(*this, m_picks)));
}
