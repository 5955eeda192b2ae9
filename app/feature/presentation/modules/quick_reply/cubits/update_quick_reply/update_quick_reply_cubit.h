#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/update_quick_reply/update_quick_reply_state.h"

#include <optional>

class AddQuickReplyUseCase;
class DeleteQuickReplyUseCase;
class EditQuickReplyUseCase;
class GetShortcutListUseCase;
class UploadImageUseCase;
struct QuickReplyParam;

// Creates, edits and deletes templates, uploading a newly picked image before the save. One
// write at a time: a write asked for while one is under way is ignored, so no outcome is lost.
// A create whose answer was lost shows as unknown; saving the same shortcut again first looks
// for it among the templates and, when the server holds it, counts as added without a second
// create.
class UpdateQuickReplyCubit : public PELNARI_CUBIT(UpdateQuickReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(UpdateQuickReplyCubit, UpdateQuickReplyState)
public:
    explicit UpdateQuickReplyCubit(QObject* parent = nullptr);
    UpdateQuickReplyCubit(AddQuickReplyUseCase& add, EditQuickReplyUseCase& edit,
                          DeleteQuickReplyUseCase& remove, UploadImageUseCase& upload,
                          GetShortcutListUseCase& shortcuts, QObject* parent = nullptr);

    // Saves `param`; with `imagePath` set and `isNewImage`, the image is uploaded first and the
    // template saved with the stored image's address. A failed upload saves nothing.
    void uploadImage(const QString& imagePath, const QuickReplyParam& param, bool isNewImage,
                     bool isEdit, const std::optional<QuickReplyEntity>& quickReply);
    void addQuickReply(const QuickReplyParam& param);
    void editQuickReply(const QuickReplyParam& param, const QuickReplyEntity& quickReply);
    Q_INVOKABLE void deleteQuickReply(const QuickReplyEntity& quickReply);

private:
    void save(const QString& imagePath, const QuickReplyParam& param, bool upload, bool isEdit,
              const std::optional<QuickReplyEntity>& quickReply);
    void fail(const RequestFailure& failure);

    AddQuickReplyUseCase& m_add;
    EditQuickReplyUseCase& m_edit;
    DeleteQuickReplyUseCase& m_remove;
    UploadImageUseCase& m_upload;
    GetShortcutListUseCase& m_shortcuts;
    // The shortcut of a create whose answer was lost.
    QString m_unknownShortcut;
};
