/*
 * Runs two requests in turn: one picks the image, the other has it read. The loading state starts
 * only with the second, so m_picking covers the first. The row is filled before success is
 * emitted, so whoever reacts to that state finds the new values in it.
 */
#include "cubits/upload_chart/upload_chart_cubit.h"

#include "core/abstract/request_failure.h"
#include "core/utils/file_utils.h"
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"
#include "feature/domain/usecases/chat_assistant/upload_chart_to_text_use_case.h"
#include "injection/service_locator.h"

namespace {

QCoro::Task<PickedImage> pickedImage(FileUtils& files) {
    co_return co_await files.getImage(ImageSource::gallery);
}

// The path is held by value, since the coroutine can outlast the call that started it.
QCoro::Task<ChartImageEntity> readChart(const UploadChartToTextUseCase& upload, QString file) {
    co_return co_await upload.invoke(file);
}

} // namespace

UploadChartCubit::UploadChartCubit(QObject* parent)
    : UploadChartCubit(di().get<FileUtils>(), di().get<UploadChartToTextUseCase>(), parent) {}

UploadChartCubit::UploadChartCubit(FileUtils& files, UploadChartToTextUseCase& upload,
                                   QObject* parent)
    : Cubit(UploadChartState{}, parent)
    , m_files(files)
    , m_upload(upload) {}

void UploadChartCubit::setRow(ChartFieldEntity* row) {
    m_row = row;
}

void UploadChartCubit::uploadImageChart() {
    // Both tests are needed: while the picker is open the state is not loading yet.
    if (state().loading() || m_picking)
        return;
    m_picking = true;
    request(
        pickedImage(m_files),
        [this](const PickedImage& picked) {
            // Cleared before read(), whose loading state then takes over the blocking. A result
            // that is neither too large nor has a path leaves the state untouched.
            m_picking = false;
            if (picked.tooLarge)
                emitEffect(Effect::toastError(qtTrId("image_size_exceeds_2mb")));
            else if (picked.path)
                read(*picked.path);
        },
        [this](const RequestFailure& failure) {
            // Must be reset here too, or every later call would be ignored.
            m_picking = false;
            UploadChartState next;
            next.kind = UploadChartState::failed;
            next.message = failure.message;
            emitState(std::move(next));
            emitEffect(Effect::toastError(failure.message));
        });
}

void UploadChartCubit::read(const QString& file) {
    UploadChartState loading;
    loading.kind = UploadChartState::loading_;
    loading.file = file;
    emitState(loading);
    request(
        readChart(m_upload, file),
        [this, file](ChartImageEntity answer) {
            // The row may have been deleted during the request; the pointer is then null and only
            // the state changes. A value missing from the answer empties its field.
            if (m_row) {
                m_row->setName(answer.sizeChartType.value_or(QString()));
                m_row->setDescription(answer.sizeChartInText.value_or(QString()));
            }
            UploadChartState next;
            next.kind = UploadChartState::success;
            next.file = file;
            // Moved only after the row has been filled from it.
            next.answer = std::move(answer);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            UploadChartState next;
            next.kind = UploadChartState::failed;
            next.message = failure.message;
            emitState(std::move(next));
            emitEffect(Effect::toastError(failure.message));
        });
}
