#pragma once

#include "core/abstract/effect.h"
#include "cubits/chat_action/chat_action_cubit.h"
#include "cubits/view/view_cubit.h"
#include "cubits/views_user/views_user_cubit.h"
#include "inbox/assign_choice.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AccountHelper;

// The values of the saved-view form. They are read once, from the view that the left column's
// mode carries (none: a new view); the flags the form does not show go back as they were loaded.
// Save checks the name and the assignment, sends, and on success returns to the views list with a
// toast. Declared in QML without holders, it takes the nearest ones above it.
class ViewForm : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString initialName READ initialName NOTIFY loaded)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY nameChanged)
    Q_PROPERTY(bool unread READ unread WRITE setUnread NOTIFY unreadChanged)
    // An AssignChoice value; the picked ids as the pickers' keys, null for none.
    Q_PROPERTY(int choice READ choice NOTIFY selectionChanged)
    Q_PROPERTY(QVariant groupId READ groupId NOTIFY selectionChanged)
    Q_PROPERTY(QVariant agentId READ agentId NOTIFY selectionChanged)
public:
    static constexpr int maxNameLength = 15;

    struct Values {
        std::optional<qint64> viewId;
        bool unread = false;
        bool shareToOther = false;
        bool resolved = false;
        AssignSelection selection;
        bool operator==(const Values&) const = default;
    };

    explicit ViewForm(QObject* parent = nullptr);
    ViewForm(AccountHelper& account, QObject* parent = nullptr);

    static Values valuesOf(const std::optional<ViewItemEntity>& view);
    // What Save sends, or none when the user must choose an assignment first.
    static std::optional<ViewItemEntity> viewOf(const Values& values, const QString& name);

    bool editing() const { return m_editing.has_value(); }
    QString initialName() const;
    bool unread() const { return m_values.unread; }
    void setUnread(bool unread);
    int choice() const;
    QVariant groupId() const;
    QVariant agentId() const;

    Q_INVOKABLE void choose(int choice);
    // A picker's key; one that is not a number picks nothing.
    Q_INVOKABLE void pickGroup(const QString& key);
    Q_INVOKABLE void pickAgent(const QString& key);
    Q_INVOKABLE void submit();
    // Back to the views list without saving.
    Q_INVOKABLE void close();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void loaded();
    // A toast for the screen to show.
    void effect(const Effect& effect);
    void nameChanged();
    void unreadChanged();
    void selectionChanged();

private:
    void onViewState();

    AccountHelper& m_account;
    QPointer<ChatActionCubit> m_chatAction;
    QPointer<ViewCubit> m_view;
    QPointer<ViewsUserCubit> m_viewsUser;
    std::optional<ViewItemEntity> m_editing;
    Values m_values;
    QString m_name;
    bool m_sent = false;
};
