#pragma once

#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AppLocalizations;
struct ChatAssistantDetailEntity;

// The moves between the wide assistant page's views and what goes with each: opening a row
// loads its configuration, Edit takes the loaded one, a save shows the saved one's preview
// and corrects the list in place.
class ChatAssistantSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ChatAssistantViewCubit* view READ view WRITE setView NOTIFY holdersChanged)
    // Which wide view is shown.
    Q_PROPERTY(bool inPreview READ inPreview NOTIFY viewChanged)
    Q_PROPERTY(bool inForm READ inForm NOTIFY viewChanged)
    Q_PROPERTY(ChatAssistantDetailCubit* detail READ detail WRITE setDetail NOTIFY holdersChanged)
    // The loaded configuration as the detail view shows it; empty while none is loaded.
    Q_PROPERTY(QVariantMap shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(ChatAssistantsCubit* list MEMBER m_list NOTIFY holdersChanged)
public:
    explicit ChatAssistantSwitch(QObject* parent = nullptr);

    ChatAssistantViewCubit* view() const { return m_view; }
    void setView(ChatAssistantViewCubit* view);
    bool inPreview() const;
    bool inForm() const;
    ChatAssistantDetailCubit* detail() const { return m_detail; }
    void setDetail(ChatAssistantDetailCubit* detail);
    QVariantMap shown() const;
    static QVariantMap shownOf(const ChatAssistantDetailEntity& detail,
                               const AppLocalizations& l10n);

    // `row` is a list row (ChatAssistantEntity).
    Q_INVOKABLE void open(const QVariant& row);
    // Only while a configuration is loaded; false otherwise.
    Q_INVOKABLE bool edit();
    // Loads again the configuration whose load failed.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void toList();
    Q_INVOKABLE void toAdd();
    // The form's confirmed Back: the edited assistant's preview, else the list.
    Q_INVOKABLE void cancelForm();
    // The form saved `saved`, a new one or a changed one.
    void saved(const ChatAssistantDetailEntity& saved, bool isNew);

signals:
    void holdersChanged();
    void shownChanged();
    void viewChanged();

private:
    QPointer<ChatAssistantViewCubit> m_view;
    QPointer<ChatAssistantDetailCubit> m_detail;
    QPointer<ChatAssistantsCubit> m_list;
};
