#pragma once

#include "core/abstract/effect.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/chat_action/chat_action_cubit.h"
#include "cubits/view/view_cubit.h"
#include "cubits/views_user/views_user_cubit.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AccountHelper;

// The saved-views panel of the left column: the chosen view (it starts from the inbox query),
// whether the user may keep views of their own, choosing, editing and deleting a view, and
// the toasts and reload after a delete. Declared in QML without holders, it takes the nearest
// ones above it.
class ViewsPanel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // The view id, or null while none is chosen.
    Q_PROPERTY(QVariant selectedViewId READ selectedViewId NOTIFY selectedViewIdChanged)
    Q_PROPERTY(bool canManage READ canManage CONSTANT)
    // The saved views as records ({viewId, viewName, totalChat, ...}), in the server's order.
    Q_PROPERTY(QVariantList views READ views NOTIFY viewsChanged)
public:
    explicit ViewsPanel(QObject* parent = nullptr);
    ViewsPanel(AccountHelper& account, QObject* parent = nullptr);

    // Super Admin, Account Admin and Admin keep views; an Agent, or no cached user, does not.
    static bool managesViews(const std::optional<UserEntity>& user);
    // The query with only the view changed: tags and sentiment go with the old view.
    static ConversationParam queryFor(const ConversationParam& current,
                                      std::optional<qint64> viewId);

    QVariant selectedViewId() const;
    bool canManage() const { return m_canManage; }
    QVariantList views() const;

    // Back to the list, loading it with this view (null: none, as Reset does).
    Q_INVOKABLE void choose(const QVariant& viewId);
    // The form, for the saved view of this id or (null) a new one.
    Q_INVOKABLE void edit(const QVariant& viewId);
    // Deletes the saved view of this id; a view without one is left alone.
    Q_INVOKABLE void remove(const QVariant& viewId);
    // Back to the list with the query unchanged.
    Q_INVOKABLE void close();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void selectedViewIdChanged();
    // A toast for the screen to show.
    void effect(const Effect& effect);
    void viewsChanged();

private:
    void onViewState();
    std::optional<ViewItemEntity> savedView(const QVariant& viewId) const;

    QPointer<BuyersCubit> m_buyers;
    QPointer<ChatActionCubit> m_chatAction;
    QPointer<ViewCubit> m_view;
    QPointer<ViewsUserCubit> m_viewsUser;
    std::optional<qint64> m_selected;
    bool m_canManage = false;
};
