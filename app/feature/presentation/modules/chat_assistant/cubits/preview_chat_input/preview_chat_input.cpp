/*
 * Sits between the preview's input and the conversation cubit. A question first passes
 * formAllowed(), then takes its configuration from prompt(), and only then goes to the message
 * cubit. In the other direction, each state change of that cubit makes rows() be read anew, with
 * the day titles worked out from the message times. The page's flags and the current view decide
 * both the configuration's source and whether the form is checked, so prompt() and formAllowed()
 * must agree on them.
 */
#include "cubits/preview_chat_input/preview_chat_input.h"

#include "cubits/ai_messages/ai_messages_cubit.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

PreviewChatInput::PreviewChatInput(QObject* parent)
    : QObject(parent) {}

void PreviewChatInput::setMessages(AIMessagesCubit* messages) {
    if (m_messages == messages)
        return;
    // Without this the former conversation would go on emitting rowsChanged() and answered() here.
    if (m_messages)
        disconnect(m_messages, nullptr, this, nullptr);
    m_messages = messages;
    if (m_messages)
        connect(m_messages, &CubitBase::stateChanged, this, [this] {
            // Rows are announced before the answer, so that a list that follows answered() already
            // knows the new row.
            emit rowsChanged();
            if (m_messages->state().status == DataStatusEnum::loaded)
                emit answered();
        });
    emit holdersChanged();
    emit rowsChanged();
}

// The day depends on the machine's time zone: a message at 20:00 UTC belongs to the next day at
// UTC+7. A missing or unreadable time gives no day.
std::optional<QDate> PreviewChatInput::localDay(const std::optional<QString>& createdAt) {
    if (!createdAt || createdAt->isEmpty())
        return std::nullopt;
    QString text = *createdAt;
    text.replace(u' ', u'T');
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    return at.toLocalTime().date();
}

// Gives exactly one entry per message, which rows() relies on to pair them by index. A message
// without a day gets an empty title and also resets the comparison: for days A, A, none, A the
// titles are A, empty, empty, A.
QStringList PreviewChatInput::dayTitles(const QList<AIMessageEntity>& messages, QDate today) {
    QStringList titles;
    std::optional<QDate> previous;
    bool first = true;
    for (const AIMessageEntity& message : messages) {
        const std::optional<QDate> day = localDay(message.createdAt);
        QString title;
        if (day && (first || day != previous)) {
            title = *day == today               ? qtTrId("thread_today")
                    : *day == today.addDays(-1) ? qtTrId("thread_yesterday")
                                                : day->toString(u"dd-MM-yyyy"_s);
        }
        titles.append(title);
        previous = day;
        first = false;
    }
    return titles;
}

QVariantList PreviewChatInput::rows() const {
    QVariantList rows;
    if (!m_messages)
        return rows;
    const QList<AIMessageEntity>& messages = m_messages->state().messages;
    const QStringList titles = dayTitles(messages, QDate::currentDate());
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const AIMessageEntity& message = messages.at(i);
        QVariantMap row = message.toVariantMap();
        // Inserted after the entity's own map, so these values win over entries of the same name.
        row.insert(u"dayTitle"_s, titles.at(i));
        row.insert(u"time"_s, message.getTime().value_or(QString()));
        row.insert(u"status"_s, message.status.value_or(QString()));
        row.insert(u"errorMessage"_s, message.errorMessage.value_or(QString()));
        row.insert(u"answer"_s, message.role == "seller"_L1);
        rows.append(row);
    }
    return rows;
}

// On the phone page m_fromDetail alone chooses the source and the view is not consulted. The wide
// page needs a view, and any view other than preview, add or edit gives no configuration. The
// loaded source counts only once the detail request has succeeded.
std::optional<PromptAIParam> PreviewChatInput::prompt() const {
    const auto loaded = [this]() -> std::optional<PromptAIParam> {
        if (m_detail && m_detail->state().succeeded() && m_detail->state().detail)
            return m_detail->state().detail->toPromptAIParam();
        return std::nullopt;
    };
    const auto edited = [this]() -> std::optional<PromptAIParam> {
        if (m_form)
            return m_form->state().promptAIParam;
        return std::nullopt;
    };
    if (m_phone)
        return m_fromDetail ? loaded() : edited();
    if (!m_view)
        return std::nullopt;
    switch (m_view->state().view) {
    case ChatAssistantViewState::preview:
        return loaded();
    case ChatAssistantViewState::add:
    case ChatAssistantViewState::edit:
        return edited();
    default:
        return std::nullopt;
    }
}

// Mirrors the choice in prompt(): the form is checked unless the loaded assistant is asked. Where
// a check is due, a missing form counts as a failed one.
bool PreviewChatInput::formAllowed() {
    const bool checksForm =
        m_phone ? !m_fromDetail
                : !(m_view && m_view->state().view == ChatAssistantViewState::preview);
    if (!checksForm)
        return true;
    if (m_form && m_form->validateForm())
        return true;
    // The form lies under the phone's preview page: only a toast can say why.
    if (m_phone)
        emit effect(Effect::toastError(qtTrId("assistant_preview_form_incomplete")));
    return false;
}

int PreviewChatInput::send(const QString& text) {
    // The check comes before prompt() because validateForm() also copies the edited rows into the
    // configuration; read earlier, the question would be asked with old rows. It also comes before
    // the test for empty text, so an incomplete form gives Invalid even then.
    if (!formAllowed())
        return Invalid;
    if (!m_messages || text.isEmpty() || m_messages->state().loading())
        return Ignored;
    const std::optional<PromptAIParam> asking = prompt();
    if (!asking)
        return Ignored;
    m_messages->sendMessage(text, *asking);
    return Sent;
}

int PreviewChatInput::regenerate() {
    // Same order as in send(), for the same reason.
    if (!formAllowed())
        return Invalid;
    if (!m_messages || m_messages->state().loading())
        return Ignored;
    const std::optional<PromptAIParam> asking = prompt();
    if (!asking)
        return Ignored;
    m_messages->regenerateResponseAI(*asking);
    return Sent;
}

void PreviewChatInput::copy(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    emit effect(Effect::toastInfo(qtTrId("assistant_message_copied")));
}
