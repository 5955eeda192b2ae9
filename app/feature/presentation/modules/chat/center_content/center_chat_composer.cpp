/*
 * Keeps the composer's text in step with typing, shortcuts, edits and AI suggestions, and decides
 * when Enter sends. Text from typing and AI suggestions is cut to the allowed length before use,
 * and the activity cubit is told when the limit is reached. Shortcut searches and the focus after
 * a shortcut run on timers held in members, so newer input can replace or cancel them. The menu,
 * activity, shortcut and sender cubits may be absent, and each use checks for that.
 */
#include "center_chat_controller.h"

#include "center_content/composer_rules.h"
#include "core/utils/clock.h"
#include "core/utils/detached_task.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message/message_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/shortcuts/shortcuts_cubit.h"
#include "feature/domain/account/account_helper.h"

// The composer of the conversation column: its text and keys, the shortcut menu, and what an
// edit or an AI suggestion puts into it.

// Enter-to-send follows the user's chat settings, which the account cache holds and renews
// after every change, so a change on the settings page applies at once.
void CenterChatController::readEnterToSend() {
    // Without an account, its settings or a stored value, Enter does not send.
    bool on = false;
    if (m_account && m_account->settings())
        on = m_account->settings()->enterToSendMessage.value_or(false);
    // The signal goes out only on a real change, so repeated reads cause no needless updates.
    if (on == m_enterToSend)
        return;
    m_enterToSend = on;
    emit enterToSendChanged();
}

// True means the key was used up here; false leaves it to the text field, for instance to add a
// line break.
bool CenterChatController::composerKey(int key, int modifiers, bool autoRepeat) {
    if (!m_enterToSend)
        return false;
    switch (composer_rules::enterAction(key, Qt::KeyboardModifiers(modifiers), autoRepeat)) {
    case composer_rules::EnterAction::pass:
        return false;
    case composer_rules::EnterAction::send:
        sendMessage();
        return true;
    // The key is used up without sending, so it neither sends a message nor reaches the text
    // field.
    case composer_rules::EnterAction::swallow:
        return true;
    }
    return false;
}

// Returns the cut text so that the caller can bring the field in line with what is stored when too
// much was typed or pasted.
QString CenterChatController::textEdited(const QString& typed) {
    const QString text = composer_rules::cut(typed);
    setComposerText(text);
    const composer_rules::TextEdit edit = composer_rules::textEdited(text);
    if (edit.openShortcuts) {
        // A search still waiting would otherwise run later and replace the full list with results
        // for older text.
        m_search.reset();
        if (m_menu)
            m_menu->showMenu(MenuAttachmentMessageEnum::shortcut);
        searchShortcuts(QString());
    } else if (edit.search) {
        // Each further edit replaces the waiting timer, so the search runs only once typing pauses
        // for searchDelay, with the text of the last edit.
        m_search = m_clock->singleShot(searchDelay, [this, search = *edit.search] {
            m_search.reset();
            searchShortcuts(search);
        });
    } else if (edit.closeMenu) {
        m_search.reset();
        if (m_menu)
            m_menu->closeMenu();
    }
    if (m_activity)
        m_activity->updateMaxCharacterInput(edit.atMaxLength);
    return text;
}

void CenterChatController::searchShortcuts(const QString& search) {
    if (m_shortcuts)
        runDetached(m_shortcuts->getShortcutData(0, search));
}

void CenterChatController::closeMenu() {
    if (m_menu)
        m_menu->closeMenu();
}

// The rules get the current text, whether a message is being edited and the conversation's
// channel, and decide from these the resulting text and whether an image comes along. Without an
// open conversation the channel is simply unknown.
void CenterChatController::onSelectShortcut(const QString& content, const QString& images) {
    const ConversationEntity* conversation = active();
    const composer_rules::ShortcutInsert insert = composer_rules::insertShortcut(
        m_text, content, images.isEmpty() ? std::nullopt : std::optional(images), editing(),
        conversation ? conversation->channelId : std::nullopt);
    if (m_activity)
        m_activity->updateMaxCharacterInput(insert.atMaxLength);
    setComposerText(insert.text);
    if (insert.image && m_activity)
        m_activity->attachImage(insert.image);
    if (m_menu)
        m_menu->closeMenu();
    // Focus is asked for after a delay, once the menu has been told to close. The cursor position
    // is read when the timer fires, so it fits the text at that moment.
    m_focus = m_clock->singleShot(focusDelay, [this] {
        m_focus.reset();
        requestFocus();
    });
}

void CenterChatController::requestFocus() {
    // The text's length is sent as the position, which puts the cursor at its end.
    emit focusRequested(static_cast<int>(m_text.size()));
}

void CenterChatController::editMessage(const MessageEntity& message) {
    startEdit(message, message.content.value_or(QString()));
}

void CenterChatController::startEdit(const MessageEntity& message, const QString& text) {
    if (m_activity) {
        // The earlier activity is cleared before edit mode is set; the other way round, the reset
        // would undo the edit.
        m_activity->reset();
        m_activity->updateMessageActivity(MessageActivityEnum::onEditMessage, message);
    }
    // The text must be set before focus is requested, since the cursor position comes from its
    // length.
    setComposerText(text);
    requestFocus();
}

// Sends the suggestion straight to the open conversation and leaves the composer's own text
// untouched. Without a conversation or a sender nothing happens, and the AI panel stays open.
void CenterChatController::onSelectAIAssist(const QString& text) {
    const ConversationEntity* conversation = active();
    if (!conversation || !m_sender)
        return;
    MessageCubit::Reply reply;
    reply.content = composer_rules::cut(text.trimmed());
    runDetached(m_sender->replyMessageToMarketPlace(conversation->buyerId,
                                                    conversation->storeId.value_or(-1), reply));
    emit scrollToNewest();
    setAiOpen(false);
}

// Puts the suggestion into the composer for changes instead of sending it. Unlike the direct send,
// it is cut but not trimmed.
void CenterChatController::onEditAIAssist(const QString& text) {
    setComposerText(QString());
    const QString kept = composer_rules::cut(text);
    if (m_activity)
        m_activity->updateMaxCharacterInput(kept.size() >= composer_rules::maxLength);
    setComposerText(kept);
    setAiOpen(false);
    requestFocus();
}
