#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/tag_action/tag_action_state.h"
#include "cubits/tags/tag_rows.h"

// Opens and closes the tag panel beside a conversation and switches it between the list and
// the two forms.
class TagActionCubit : public PELNARI_CUBIT(TagActionState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(TagActionCubit, TagActionState)
public:
    explicit TagActionCubit(QObject* parent = nullptr)
        : Cubit(TagActionState{}, parent) {}

    void showTags(const ConversationEntity& conversation) {
        emitState({TagActionEnum::list, std::nullopt, conversation});
    }
    // The forms keep the conversation; the new-tag form forgets the tag being edited.
    Q_INVOKABLE void showAddTag() {
        emitState({TagActionEnum::add, std::nullopt, state().conversation});
    }
    void showEditTag(const TagEntity& tag) {
        emitState({TagActionEnum::edit, tag, state().conversation});
    }
    // A tag list row (or a tag's map).
    Q_INVOKABLE void showEditTagOf(const QVariantMap& row) { showEditTag(tag_rows::tagOf(row)); }
    // Forgets the conversation too.
    Q_INVOKABLE void closeTags() { emitState(TagActionState{}); }
};
