/*
 * Turns the state of the message activity holder into a mode and one thread row for the overlay.
 * Attaching drops the old connection, connects to the new holder and reads its state at once, so a
 * message chosen earlier shows without waiting for a change.
 */
#include "thread/selected_message.h"

#include "core/configs/qml/holder_scope.h"
#include "cubits/message_activity/message_activity_cubit.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

SelectedMessage::SelectedMessage(QObject* parent)
    : QObject(parent) {}

void SelectedMessage::componentComplete() {
    attach(providedHolder<MessageActivityCubit>(this));
}

void SelectedMessage::attach(MessageActivityCubit* activity) {
    disconnect(m_connection);
    m_activity = activity;
    if (m_activity)
        m_connection =
            connect(m_activity, &CubitBase::stateChanged, this, &SelectedMessage::onActivity);
    onActivity();
}

void SelectedMessage::onActivity() {
    int mode = Idle;
    ThreadRow row;
    if (m_activity && m_activity->state().message) {
        const MessageActivityState& state = m_activity->state();
        if (state.activity == MessageActivityEnum::onActionsMessage)
            mode = Actions;
        else if (state.activity == MessageActivityEnum::onEditMessage)
            mode = Editing;
        // An activity of another kind leaves the mode idle and the row a default one. One message
        // gives exactly one row, so there is a first to take.
        if (mode != Idle)
            row = ThreadRow::build({*state.message}, QDate::currentDate()).constFirst();
    }
    // The overlay shows a message alone: no day title above it.
    row.showDayTitle = false;
    // State changes that leave mode and row equal emit nothing.
    if (mode == m_mode && row == m_row)
        return;
    m_mode = mode;
    m_row = std::move(row);
    emit changed();
}

void SelectedMessage::copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    if (m_activity)
        m_activity->reset();
}
