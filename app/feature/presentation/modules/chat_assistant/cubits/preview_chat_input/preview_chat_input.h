#pragma once

#include "core/abstract/effect.h"
#include "cubits/ai_messages/ai_messages_cubit.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The preview chat's input and rows: which configuration a question is asked with (the
// loaded assistant beside the detail, the form's beside the form), the form check before
// each question, and the conversation grouped by day for drawing.
class PreviewChatInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AIMessagesCubit* messages READ messages WRITE setMessages NOTIFY holdersChanged)
    Q_PROPERTY(CollectionPromptsCubit* form MEMBER m_form NOTIFY holdersChanged)
    // Wide page: the view says whether the form is beside the preview.
    Q_PROPERTY(ChatAssistantViewCubit* view MEMBER m_view NOTIFY holdersChanged)
    Q_PROPERTY(ChatAssistantDetailCubit* detail MEMBER m_detail NOTIFY holdersChanged)
    // Phone page: opened from the detail (its configuration, no form check) or the form.
    Q_PROPERTY(bool phone MEMBER m_phone NOTIFY holdersChanged)
    Q_PROPERTY(bool fromDetail MEMBER m_fromDetail NOTIFY holdersChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
public:
    enum Outcome { Sent, Ignored, Invalid };
    Q_ENUM(Outcome)

    explicit PreviewChatInput(QObject* parent = nullptr);

    AIMessagesCubit* messages() const { return m_messages; }
    void setMessages(AIMessagesCubit* messages);
    QVariantList rows() const;

    // The configuration questions are asked with; none while there is none to ask with.
    std::optional<PromptAIParam> prompt() const;
    Q_INVOKABLE int send(const QString& text);
    Q_INVOKABLE int regenerate();
    // A message's text onto the clipboard, with an info toast.
    Q_INVOKABLE void copy(const QString& text);

    // Each message's date chip: the day's title before the first message of a day, empty
    // otherwise ("Hari ini", "Kemarin" or dd-MM-yyyy of the local day).
    static QStringList dayTitles(const QList<AIMessageEntity>& messages, QDate today);
    static std::optional<QDate> localDay(const std::optional<QString>& createdAt);

signals:
    void holdersChanged();
    // A toast for the screen to show.
    void effect(const Effect& effect);
    void rowsChanged();
    // A loaded answer arrived: the list follows it.
    void answered();

private:
    bool formAllowed();

    QPointer<AIMessagesCubit> m_messages;
    QPointer<CollectionPromptsCubit> m_form;
    QPointer<ChatAssistantViewCubit> m_view;
    QPointer<ChatAssistantDetailCubit> m_detail;
    bool m_phone = false;
    bool m_fromDetail = false;
};
