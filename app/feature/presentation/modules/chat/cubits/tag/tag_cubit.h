#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/tag/tag_state.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <map>
#include <optional>

class AddTagUseCase;
class EditTagUseCase;
class DeleteTagUseCase;
class GetTagListUseCase;
class ServiceLocator;
struct CreateTagParam;
struct RequestFailure;

// Creates, edits and deletes one tag and reports the outcome; the tag panel reloads the list
// and the inbox drops a deleted tag from its rows. Each operation completes once its outcome
// is published and never fails. Editing or deleting a tag without an id of the server's is
// refused without a request. A newer create drops the outcome of an older one, and so does a
// newer edit or delete of the same tag. A lost answer is told with the text that says the
// change may have been saved; a delete's reads the tag list again and reports the tag deleted
// when the server no longer holds it (read_back.h).
class TagCubit : public PELNARI_CUBIT(TagState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(TagCubit, TagState)
public:
    explicit TagCubit(QObject* parent = nullptr);
    explicit TagCubit(ServiceLocator& locator, QObject* parent = nullptr);

    QCoro::Task<> createTag(CreateTagParam param);
    QCoro::Task<> editTag(CreateTagParam param);
    QCoro::Task<> deleteTag(TagEntity tag);
    // The form's save: a new tag without `tagId` (null), otherwise an edit of that tag. Without
    // a colour (null) nothing is sent and the user is asked to pick one.
    Q_INVOKABLE void save(const QVariant& tagId, const QString& name, const QString& code,
                          const QVariant& colour);
    // A tag list row (or a tag's map).
    Q_INVOKABLE void remove(const QVariantMap& row);

private:
    // What an outcome publishes: the operation, its tag and the ids of its texts.
    struct Operation {
        FunctionEnum function;
        TagEntity tag;
        const char* successId;
        const char* failedId;
        // The tag's name, for texts that show it.
        std::optional<QString> name;
    };
    QCoro::Task<> publishOutcome(RequestLane& lane, QCoro::Task<QString> work, Operation operation);
    void publishSuccess(const Operation& operation);
    void publishFailure(const Operation& operation, const RequestFailure& failure);

    AddTagUseCase& m_add;
    EditTagUseCase& m_edit;
    DeleteTagUseCase& m_delete;
    // Reads the tag list again after a delete's lost answer.
    GetTagListUseCase& m_tags;
    // One lane per tag for edits and deletes.
    std::map<qint64, RequestLane> m_changes;
};
