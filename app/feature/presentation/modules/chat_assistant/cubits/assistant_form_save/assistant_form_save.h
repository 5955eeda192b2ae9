#pragma once

#include "core/abstract/effect.h"
#include "cubits/add_chat_assistant/add_chat_assistant_cubit.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_switch/chat_assistant_switch.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "cubits/update_chat_assistant/update_chat_assistant_cubit.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What the assistant form does around its fields: fills the form model when it opens (a new
// assistant or the one edited), and saves it: a check, then one create or update at a time,
// the outcome's toast, and on the wide page the move to the saved assistant's preview.
class AssistantFormSave : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CollectionPromptsCubit* form MEMBER m_form NOTIFY holdersChanged)
    Q_PROPERTY(AddChatAssistantCubit* adds READ adds WRITE setAdds NOTIFY holdersChanged)
    Q_PROPERTY(
        UpdateChatAssistantCubit* updates READ updates WRITE setUpdates NOTIFY holdersChanged)
    // Wide page only: the view moves after a save.
    Q_PROPERTY(ChatAssistantSwitch* moves MEMBER m_moves NOTIFY holdersChanged)
    // Phone page only: after a save the list reloads (a new one) or the detail reloads and
    // its row is corrected (a changed one).
    Q_PROPERTY(ChatAssistantsCubit* list MEMBER m_list NOTIFY holdersChanged)
    Q_PROPERTY(ChatAssistantDetailCubit* detail MEMBER m_detail NOTIFY holdersChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // The stored title when editing, for the name field.
    Q_PROPERTY(QString startName READ startName NOTIFY editingChanged)
    Q_PROPERTY(QString title READ title NOTIFY editingChanged)
    Q_PROPERTY(QString cancelQuestion READ cancelQuestion NOTIFY editingChanged)
public:
    explicit AssistantFormSave(QObject* parent = nullptr);

    AddChatAssistantCubit* adds() const { return m_adds; }
    void setAdds(AddChatAssistantCubit* adds);
    UpdateChatAssistantCubit* updates() const { return m_updates; }
    void setUpdates(UpdateChatAssistantCubit* updates);
    bool editing() const { return m_editing; }
    bool saving() const;
    QString startName() const { return m_startName; }
    QString title() const;
    QString cancelQuestion() const;

    // Wide: add or edit as the view says; an edit starts from the view's configuration.
    Q_INVOKABLE void startFromView(ChatAssistantViewCubit* view);
    // Phone: an edit of the loaded configuration, or a new assistant without one.
    Q_INVOKABLE void startFromDetail(ChatAssistantDetailCubit* detail);
    Q_INVOKABLE void startNew();
    // False when nothing was sent: a save already under way, or a form that failed its check.
    Q_INVOKABLE bool save();

signals:
    void holdersChanged();
    // A toast for the screen to show.
    void effect(const Effect& effect);
    void editingChanged();
    void savingChanged();
    // The configuration as saved, after its toast; the phone page closes with it.
    void saved(const QVariantMap& detail, bool isNew);

private:
    void onCallChanged(bool isNew);

    QPointer<CollectionPromptsCubit> m_form;
    QPointer<AddChatAssistantCubit> m_adds;
    QPointer<UpdateChatAssistantCubit> m_updates;
    QPointer<ChatAssistantSwitch> m_moves;
    QPointer<ChatAssistantsCubit> m_list;
    QPointer<ChatAssistantDetailCubit> m_detail;
    bool m_editing = false;
    QString m_startName;
    // Only the outcome of this form's own call is acted on.
    bool m_waiting = false;
};
