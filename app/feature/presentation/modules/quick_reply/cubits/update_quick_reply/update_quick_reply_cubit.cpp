#include "cubits/update_quick_reply/update_quick_reply_cubit.h"

#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/usecases/quick_reply/add_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/delete_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/edit_quick_reply_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "injection/service_locator.h"

namespace {

struct TemplateWriters {
    const AddQuickReplyUseCase* add;
    const EditQuickReplyUseCase* edit;
    const UploadImageUseCase* upload;
};

// Uploads first when asked, then creates or edits with the stored image's address; the
// values live in the frame for as long as the requests run.
QCoro::Task<> savedQuickReply(TemplateWriters writers, QString imagePath, QuickReplyParam param,
                              bool upload, bool isEdit) {
    if (upload) {
        UploadImageParam image;
        image.filePath = imagePath;
        QString address = co_await writers.upload->invoke(image);
        param.image = std::move(address);
    }
    if (isEdit)
        co_await writers.edit->invoke(param);
    else
        co_await writers.add->invoke(param);
}

QCoro::Task<> deletedQuickReply(const DeleteQuickReplyUseCase& remove,
                                QuickReplyEntity quickReply) {
    co_await remove.invoke(quickReply);
}

} // namespace

UpdateQuickReplyCubit::UpdateQuickReplyCubit(QObject* parent)
    : UpdateQuickReplyCubit(di().get<AddQuickReplyUseCase>(), di().get<EditQuickReplyUseCase>(),
                            di().get<DeleteQuickReplyUseCase>(), di().get<UploadImageUseCase>(),
                            parent) {}

UpdateQuickReplyCubit::UpdateQuickReplyCubit(AddQuickReplyUseCase& add, EditQuickReplyUseCase& edit,
                                             DeleteQuickReplyUseCase& remove,
                                             UploadImageUseCase& upload, QObject* parent)
    : Cubit(UpdateQuickReplyState{}, parent)
    , m_add(add)
    , m_edit(edit)
    , m_remove(remove)
    , m_upload(upload) {}

void UpdateQuickReplyCubit::fail(const RequestFailure& failure) {
    UpdateQuickReplyState next;
    next.kind = UpdateQuickReplyState::failedWrite;
    next.message = failure.message;
    emitState(std::move(next));
}

void UpdateQuickReplyCubit::save(const QString& imagePath, const QuickReplyParam& param,
                                 bool upload, bool isEdit,
                                 const std::optional<QuickReplyEntity>& quickReply) {
    if (state().loading())
        return;
    UpdateQuickReplyState loading;
    loading.kind = UpdateQuickReplyState::writing;
    emitState(std::move(loading));
    const TemplateWriters writers{&m_add, &m_edit, &m_upload};
    request(
        savedQuickReply(writers, imagePath, param, upload, isEdit),
        [this, isEdit, quickReply] {
            UpdateQuickReplyState next;
            if (isEdit) {
                next.kind = UpdateQuickReplyState::edited;
                next.quickReply = quickReply;
            } else {
                next.kind = UpdateQuickReplyState::added;
                next.message = QStringLiteral("Success");
            }
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(failure); });
}

void UpdateQuickReplyCubit::uploadImage(const QString& imagePath, const QuickReplyParam& param,
                                        bool isNewImage, bool isEdit,
                                        const std::optional<QuickReplyEntity>& quickReply) {
    save(imagePath, param, isNewImage && !imagePath.isEmpty(), isEdit, quickReply);
}

void UpdateQuickReplyCubit::addQuickReply(const QuickReplyParam& param) {
    save(QString(), param, false, false, std::nullopt);
}

void UpdateQuickReplyCubit::editQuickReply(const QuickReplyParam& param,
                                           const QuickReplyEntity& quickReply) {
    save(QString(), param, false, true, quickReply);
}

void UpdateQuickReplyCubit::deleteQuickReply(const QuickReplyEntity& quickReply) {
    if (state().loading())
        return;
    UpdateQuickReplyState loading;
    loading.kind = UpdateQuickReplyState::writing;
    emitState(std::move(loading));
    request(
        deletedQuickReply(m_remove, quickReply),
        [this, quickReply] {
            UpdateQuickReplyState next;
            next.kind = UpdateQuickReplyState::deleted;
            next.quickReply = quickReply;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(failure); });
}
