/*
 * Connects a saved-views list to four shared holders, which are looked up when QML completes the
 * object and may be absent. Choosing, editing and closing switch the left column through
 * ChatActionCubit, and choosing also reloads the conversations through BuyersCubit. A delete goes
 * out through ViewCubit; its outcome comes back as a state change that raises a toast and, on
 * success, has ViewsUserCubit fetch the list again.
 */
#include "inbox/views_panel.h"

#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"

namespace {

// The text "12" gives 12; null, undefined and text that is no number give none, so callers treat
// them alike as no view.
std::optional<qint64> viewIdOf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace

ViewsPanel::ViewsPanel(QObject* parent)
    : ViewsPanel(di().get<AccountHelper>(), parent) {}

// The role is read once, here, which is what lets canManage be a CONSTANT property.
ViewsPanel::ViewsPanel(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_canManage(managesViews(account.user())) {}

bool ViewsPanel::managesViews(const std::optional<UserEntity>& user) {
    return user && user->roleId >= 1 && user->roleId <= 3;
}

ConversationParam ViewsPanel::queryFor(const ConversationParam& current,
                                       std::optional<qint64> viewId) {
    return current.setViewId(viewId);
}

QVariant ViewsPanel::selectedViewId() const {
    // A null pointer value reaches QML as null, where an empty QVariant would arrive as undefined.
    return m_selected ? QVariant(*m_selected) : QVariant::fromValue(nullptr);
}

QVariantList ViewsPanel::views() const {
    QVariantList rows;
    if (m_viewsUser)
        for (const ViewItemEntity& view : m_viewsUser->state().views)
            rows.append(view.toVariantMap());
    return rows;
}

void ViewsPanel::choose(const QVariant& viewId) {
    // Stored before the signal and the query, since both work from m_selected.
    m_selected = viewIdOf(viewId);
    emit selectedViewIdChanged();
    if (m_chatAction)
        m_chatAction->changeChatAction(ChatActionEnum::buyersView);
    if (m_buyers)
        runDetached(m_buyers->getConversationList(queryFor(m_buyers->state().param, m_selected)));
}

// Returns a copy, so the result outlasts a reload of the list. Null, an id not in the list or an
// absent list holder gives none, which edit passes on as a new view and remove takes as nothing to
// do.
std::optional<ViewItemEntity> ViewsPanel::savedView(const QVariant& viewId) const {
    const std::optional<qint64> id = viewIdOf(viewId);
    if (!id || !m_viewsUser)
        return std::nullopt;
    for (const ViewItemEntity& view : m_viewsUser->state().views)
        if (view.viewId == id)
            return view;
    return std::nullopt;
}

void ViewsPanel::edit(const QVariant& viewId) {
    if (m_chatAction)
        m_chatAction->changeChatAction(ChatActionEnum::addView, savedView(viewId));
}

void ViewsPanel::remove(const QVariant& viewId) {
    if (const std::optional<ViewItemEntity> view = savedView(viewId); view && m_view)
        runDetached(m_view->deleteView(*view));
}

void ViewsPanel::close() {
    if (m_chatAction)
        m_chatAction->changeChatAction(ChatActionEnum::buyersView);
}

void ViewsPanel::componentComplete() {
    m_buyers = providedHolder<BuyersCubit>(this);
    m_chatAction = providedHolder<ChatActionCubit>(this);
    m_view = providedHolder<ViewCubit>(this);
    m_viewsUser = providedHolder<ViewsUserCubit>(this);
    if (m_buyers) {
        m_selected = m_buyers->state().param.viewId;
        emit selectedViewIdChanged();
    }
    if (m_view)
        connect(m_view, &CubitBase::stateChanged, this, &ViewsPanel::onViewState);
    if (m_viewsUser)
        connect(m_viewsUser, &CubitBase::stateChanged, this, &ViewsPanel::viewsChanged);
    // Sent even without a list holder: a binding that read views before completion got an empty
    // list and has to read again.
    emit viewsChanged();
}

void ViewsPanel::onViewState() {
    const ViewState& state = m_view->state();
    if (state.kind == ViewState::deleteSuccess) {
        const QString name = state.view ? state.view->viewName.value_or(QString()) : QString();
        emit effect(CustomToast::lasting(
            Effect::toastSuccess(screen_texts::text("views_deleted", name, name)), 2));
        if (m_viewsUser)
            runDetached(m_viewsUser->myViews());
    } else if (state.kind == ViewState::failed) {
        emit effect(Effect::toastError(state.message));
    }
}
