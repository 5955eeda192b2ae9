/*
 * Connects the assistant form to the create and update calls. A start method picks the mode and
 * fills the form model, save() validates it and sends one call, and the holders' state changes
 * come back through onCallChanged(), which reports the outcome. The waiting flag links the two
 * ends: it is set before the call goes out and cleared on a failure or on a success that carries a
 * detail. With a switch set, that object handles the follow-up; otherwise the list and detail
 * holders are refreshed here.
 */
#include "cubits/assistant_form_save/assistant_form_save.h"

#include "cubits/add_chat_assistant/add_chat_assistant_cubit.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_switch/chat_assistant_switch.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "cubits/update_chat_assistant/update_chat_assistant_cubit.h"

AssistantFormSave::AssistantFormSave(QObject* parent)
    : QObject(parent) {}

void AssistantFormSave::setAdds(AddChatAssistantCubit* adds) {
    if (m_adds == adds)
        return;
    // The old holder must be cut off first, or its later state changes would still reach
    // onCallChanged(), which reads the state of the current holder.
    if (m_adds)
        disconnect(m_adds, nullptr, this, nullptr);
    m_adds = adds;
    if (m_adds)
        connect(m_adds, &CubitBase::stateChanged, this, [this] { onCallChanged(true); });
    emit holdersChanged();
    // The new holder may already be loading, or the old one may have been, so saving can change
    // with the swap.
    emit savingChanged();
}

void AssistantFormSave::setUpdates(UpdateChatAssistantCubit* updates) {
    if (m_updates == updates)
        return;
    if (m_updates)
        disconnect(m_updates, nullptr, this, nullptr);
    m_updates = updates;
    if (m_updates)
        connect(m_updates, &CubitBase::stateChanged, this, [this] { onCallChanged(false); });
    emit holdersChanged();
    emit savingChanged();
}

// Either call counts, whichever mode the form is in, so a create still loading also blocks an
// update.
bool AssistantFormSave::saving() const {
    return (m_adds && m_adds->state().loading()) || (m_updates && m_updates->state().loading());
}

QString AssistantFormSave::title() const {
    return qtTrId(m_editing ? "assistant_form_edit_title" : "assistant_form_add_title");
}

QString AssistantFormSave::cancelQuestion() const {
    return qtTrId(m_editing ? "assistant_form_cancel_edit" : "assistant_form_cancel_add");
}

void AssistantFormSave::startFromView(ChatAssistantViewCubit* view) {
    if (!view)
        return startNew();
    const ChatAssistantViewState& state = view->state();
    // The edit view without a configuration has nothing to fill the form from, so it starts as a
    // new assistant.
    if (state.view != ChatAssistantViewState::edit || !state.chatAssistantDetail)
        return startNew();
    m_editing = true;
    m_startName = state.chatAssistantDetail->title.value_or(QString());
    if (m_form)
        m_form->updateFromDetailChatAssistant(*state.chatAssistantDetail);
    emit editingChanged();
}

void AssistantFormSave::startFromDetail(ChatAssistantDetailCubit* detail) {
    if (!detail || !detail->state().detail)
        return startNew();
    m_editing = true;
    m_startName = detail->state().detail->title.value_or(QString());
    if (m_form)
        m_form->updateFromDetailChatAssistant(*detail->state().detail);
    emit editingChanged();
}

void AssistantFormSave::startNew() {
    m_editing = false;
    m_startName.clear();
    if (m_form)
        m_form->startNewAssistant();
    emit editingChanged();
}

bool AssistantFormSave::save() {
    if (!m_form || saving())
        return false;
    if (!m_form->validateForm())
        return false;
    // Set before the call, because a state change emitted during create() or update() already runs
    // onCallChanged(), which ignores outcomes while this is false.
    m_waiting = true;
    if (m_editing && m_updates)
        m_updates->update(m_form->state().promptAIParam);
    else if (!m_editing && m_adds)
        m_adds->create(m_form->state().promptAIParam);
    else
        m_waiting = false;
    return m_waiting;
}

void AssistantFormSave::onCallChanged(bool isNew) {
    emit savingChanged();
    const AssistantCallState& state = isNew ? m_adds->state() : m_updates->state();
    // Drops outcomes nobody here waits for, the loading step, and the call of the other mode: a
    // create (isNew true) arriving while m_editing is true compares equal and is ignored.
    if (!m_waiting || state.loading() || isNew == m_editing)
        return;
    if (state.failed()) {
        m_waiting = false;
        emit effect(Effect::toastError(state.message));
        return;
    }
    if (!state.succeeded() || !state.detail)
        return;
    // Cleared before the signals go out, so a state change caused by their handlers isn't taken
    // for a second outcome of this save.
    m_waiting = false;
    emit effect(
        Effect::toastSuccess(qtTrId(isNew ? "assistant_form_created" : "assistant_form_updated")));
    // A copy, since the state it comes from can be replaced while the steps below run. It also
    // hides the signal of the same name, hence the this-> on the emit.
    const ChatAssistantDetailEntity saved = *state.detail;
    if (!m_moves) {
        if (isNew && m_list)
            m_list->getChatAssistants(true);
        if (!isNew && m_detail)
            m_detail->getChatAssistantDetail(saved.id);
        if (!isNew && m_list)
            m_list->update(saved);
    }
    // The wide move closes the form (and this with it): nothing may follow it.
    emit this->saved(saved.toVariantMap(), isNew);
    if (m_moves)
        m_moves->saved(saved, isNew);
}
