/*
 * Runs template writes as coroutines and turns their outcomes into published states. Creates and
 * edits meet in `save`, while deletes take their own path; both refuse to start while the state is
 * `writing`, so that state acts as the lock. A success or failure callback then publishes the
 * final state, which releases it. `m_unknownShortcut` links one create to a later one: a create
 * with an unknown outcome sets it, and the next create of that shortcut looks on the server before
 * writing.
 */
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"

#include "core/utils/create_once.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/usecases/quick_reply/add_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/delete_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/edit_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "injection/service_locator.h"

#include <algorithm>

namespace {

// The use cases a save needs, held as pointers so that the struct can be copied into lambdas and
// coroutine frames without referring back to the cubit. It owns none of them, so they must outlive
// the request.
struct TemplateWriters {
    const AddQuickReplyUseCase* add;
    const EditQuickReplyUseCase* edit;
    const UploadImageUseCase* upload;
    const GetShortcutListUseCase* shortcuts;
};

// Uploads first when asked, then creates or edits with the stored image's address; the
// values live in the frame for as long as the requests run.
QCoro::Task<> uploadedThenWritten(TemplateWriters writers, QString imagePath, QuickReplyParam param,
                                  bool upload, bool isEdit) {
    if (upload) {
        UploadImageParam image;
        image.filePath = imagePath;
        // A failed upload leaves the coroutine here by exception, so neither write below is
        // reached.
        QString address = co_await writers.upload->invoke(image);
        // `param` is this coroutine's own copy, so the new address affects this write and not the
        // caller's value.
        param.image = std::move(address);
    }
    if (isEdit)
        co_await writers.edit->invoke(param);
    else
        co_await writers.add->invoke(param);
}

// Whether the server holds a template with this shortcut (the templates' unique field; the
// server keeps it in capitals).
QCoro::Task<bool> shortcutStored(const GetShortcutListUseCase& shortcuts, QString code) {
    ShortcutListParam query;
    query.search = code;
    const QList<ShortcutEntity> found = co_await shortcuts.invoke(query);
    // Getting rows back is not enough: the whole code must match, ignoring case. For "promo" a row
    // "PROMO" counts and a row "PROMO2" does not.
    co_return std::any_of(found.begin(), found.end(), [&code](const ShortcutEntity& row) {
        return row.shortcutCode.compare(code, Qt::CaseInsensitive) == 0;
    });
}

// An edit goes as it is; a create whose shortcut's last create lost its answer is looked up
// first, and the image is uploaded only when the template is created.
QCoro::Task<> savedQuickReply(TemplateWriters writers, QString imagePath, QuickReplyParam param,
                              bool upload, bool isEdit, bool checkFirst) {
    if (isEdit) {
        co_await uploadedThenWritten(writers, imagePath, param, upload, true);
        co_return;
    }
    const QString code = param.shortcutCode;
    // Both lambdas are plain functions that return a task, so each task keeps its own copies of
    // the strings and parameters and does not depend on the captures staying alive.
    co_await create_once::run(
        checkFirst, [writers, code] { return shortcutStored(*writers.shortcuts, code); },
        [writers, imagePath, param, upload] {
            return uploadedThenWritten(writers, imagePath, param, upload, false);
        });
}

// Takes the entity by value so that it lives in the coroutine frame until the request ends, even
// if the caller's object is gone by then.
QCoro::Task<> deletedQuickReply(const DeleteQuickReplyUseCase& remove,
                                QuickReplyEntity quickReply) {
    co_await remove.invoke(quickReply);
}

} // namespace

UpdateQuickReplyCubit::UpdateQuickReplyCubit(QObject* parent)
    : UpdateQuickReplyCubit(di().get<AddQuickReplyUseCase>(), di().get<EditQuickReplyUseCase>(),
                            di().get<DeleteQuickReplyUseCase>(), di().get<UploadImageUseCase>(),
                            di().get<GetShortcutListUseCase>(), parent) {}

UpdateQuickReplyCubit::UpdateQuickReplyCubit(AddQuickReplyUseCase& add, EditQuickReplyUseCase& edit,
                                             DeleteQuickReplyUseCase& remove,
                                             UploadImageUseCase& upload,
                                             GetShortcutListUseCase& shortcuts, QObject* parent)
    : Cubit(UpdateQuickReplyState{}, parent)
    , m_add(add)
    , m_edit(edit)
    , m_remove(remove)
    , m_upload(upload)
    , m_shortcuts(shortcuts) {}

// Builds a fresh state, so no template from an earlier outcome lingers beside the failure.
void UpdateQuickReplyCubit::fail(const RequestFailure& failure) {
    UpdateQuickReplyState next;
    next.kind = UpdateQuickReplyState::failedWrite;
    next.message = failure.message;
    next.outcomeUnknown = failure.outcomeUnknown;
    emitState(std::move(next));
}

void UpdateQuickReplyCubit::save(const QString& imagePath, const QuickReplyParam& param,
                                 bool upload, bool isEdit,
                                 const std::optional<QuickReplyEntity>& quickReply) {
    if (state().loading())
        return;
    UpdateQuickReplyState loading;
    loading.kind = UpdateQuickReplyState::writing;
    // Published before the request starts, so a second write asked for meanwhile sees `loading()`
    // and returns.
    emitState(std::move(loading));
    const TemplateWriters writers{&m_add, &m_edit, &m_upload, &m_shortcuts};
    // The lookup costs an extra request, so it is made only when a create repeats the shortcut
    // left in doubt. After "HELLO" ended unknown, "hello" is looked up first and "BYE" is created
    // directly. The emptiness test keeps an empty shortcut from matching when nothing is in doubt.
    const bool checkFirst = !isEdit && !m_unknownShortcut.isEmpty() &&
                            m_unknownShortcut.compare(param.shortcutCode, Qt::CaseInsensitive) == 0;
    const QString shortcut = param.shortcutCode;
    request(
        savedQuickReply(writers, imagePath, param, upload, isEdit, checkFirst),
        [this, isEdit, quickReply] {
            // An edit says nothing about a create still in doubt, so it leaves the remembered
            // shortcut in place.
            if (!isEdit)
                m_unknownShortcut.clear();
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
        [this, isEdit, shortcut](const RequestFailure& failure) {
            // One shortcut is remembered at a time, so a later unknown create replaces it. A
            // create that fails with a definite answer leaves the remembered one as it was.
            if (failure.outcomeUnknown && !isEdit)
                m_unknownShortcut = shortcut;
            fail(failure);
        });
}

void UpdateQuickReplyCubit::uploadImage(const QString& imagePath, const QuickReplyParam& param,
                                        bool isNewImage, bool isEdit,
                                        const std::optional<QuickReplyEntity>& quickReply) {
    // Both conditions are needed: a new image with an empty path has nothing to upload, and
    // `param` is then saved with the image value it already carries.
    save(imagePath, param, isNewImage && !imagePath.isEmpty(), isEdit, quickReply);
}

void UpdateQuickReplyCubit::addQuickReply(const QuickReplyParam& param) {
    save(QString(), param, false, false, std::nullopt);
}

void UpdateQuickReplyCubit::editQuickReply(const QuickReplyParam& param,
                                           const QuickReplyEntity& quickReply) {
    save(QString(), param, false, true, quickReply);
}

// Shares the `writing` lock with `save`, so a delete cannot overlap a create or an edit.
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
            // The callback's own copy tells listeners which template was deleted, even after the
            // caller's reference has ended.
            next.quickReply = quickReply;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(failure); });
}
