/*
 * Holds the state of a form that adds or edits a saved view, checks it and sends it.
 * componentComplete() loads the view being edited through valuesOf(), the setters change m_values,
 * and submit() turns them back into an entity with viewOf(). The outcome returns through
 * onViewState(), where m_sent separates this form's requests from other changes of the shared
 * ViewCubit. After a success the user's views are reloaded and the panel goes back to the view
 * list; after a failure the form stays and can be sent again.
 */
#include "inbox/view_form.h"

#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int viewToastSeconds = 2;

// The selection keeps ids as text keys while the entity holds numbers; viewIdOfKey() is the way
// back, so 12 becomes "12" and then 12 again.
std::optional<QString> viewKeyOf(std::optional<qint64> id) {
    return id ? std::optional<QString>(QString::number(*id)) : std::nullopt;
}

// Text that is no number, or one too large for 64 bits, gives no id rather than 0.
std::optional<qint64> viewIdOfKey(const std::optional<QString>& key) {
    if (!key)
        return std::nullopt;
    bool ok = false;
    const qint64 id = key->toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// Keeps the key as text but drops it when it is not a number, so an empty or non-numeric pick
// clears the selection.
std::optional<QString> viewNumericKey(const QString& key) {
    bool ok = false;
    key.toLongLong(&ok);
    return ok ? std::optional<QString>(key) : std::nullopt;
}

// The names must match those of viewShareToName(), or a saved choice would be lost on editing. An
// absent or unknown name gives no choice.
std::optional<AssignChatEnum> viewChoiceNamed(const std::optional<QString>& name) {
    if (name == u"me"_s)
        return AssignChatEnum::me;
    if (name == u"group"_s)
        return AssignChatEnum::group;
    if (name == u"agent"_s)
        return AssignChatEnum::agent;
    return std::nullopt;
}

QString viewShareToName(AssignChatEnum choice) {
    switch (choice) {
    case AssignChatEnum::me:
        return u"me"_s;
    case AssignChatEnum::group:
        return u"group"_s;
    case AssignChatEnum::agent:
        // Leaves the switch for the shared return below, so every path returns a name.
        break;
    }
    return u"agent"_s;
}

} // namespace

ViewForm::ViewForm(QObject* parent)
    : ViewForm(di().get<AccountHelper>(), parent) {}

ViewForm::ViewForm(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account) {}

ViewForm::Values ViewForm::valuesOf(const std::optional<ViewItemEntity>& view) {
    // No view means a new one: no id, all flags off and nothing selected.
    if (!view)
        return {};
    Values values;
    values.viewId = view->viewId;
    values.unread = view->messageOpened.value_or(false);
    values.shareToOther = view->shareToOther.value_or(false);
    values.resolved = view->messageResolved.value_or(false);
    values.selection = {viewChoiceNamed(view->shareTo), viewKeyOf(view->groupId),
                        viewKeyOf(view->agentId)};
    return values;
}

std::optional<ViewItemEntity> ViewForm::viewOf(const Values& values, const QString& name) {
    ViewItemEntity view;
    view.viewId = values.viewId;
    view.viewName = name;
    view.messageOpened = values.unread;
    view.shareToOther = values.shareToOther;
    view.messageResolved = values.resolved;
    // A complete assignment is taken as body() resolves it. Reading the choice without a check
    // relies on body() giving a result only when a choice was made.
    if (const auto body = assign_choice::body(values.selection, std::nullopt)) {
        view.shareTo = viewShareToName(*values.selection.choice);
        view.groupId = body->groupId;
        view.agentId = body->agentId;
        return view;
    }
    // Shared with others, a view needs no assignment of its own.
    if (!values.shareToOther)
        return std::nullopt;
    // An incomplete selection is kept as far as it goes: the group choice without a picked group
    // is stored as "group" with no group id.
    if (values.selection.choice)
        view.shareTo = viewShareToName(*values.selection.choice);
    view.groupId = viewIdOfKey(values.selection.groupId);
    view.agentId = viewIdOfKey(values.selection.agentId);
    return view;
}

QString ViewForm::initialName() const {
    return m_editing ? m_editing->viewName.value_or(QString()) : QString();
}

int ViewForm::choice() const {
    const auto& choice = m_values.selection.choice;
    return choice ? int(*choice) : int(AssignChoice::NoChoice);
}

QVariant ViewForm::groupId() const {
    const auto& key = m_values.selection.groupId;
    return key ? QVariant(*key) : QVariant::fromValue(nullptr);
}

QVariant ViewForm::agentId() const {
    const auto& key = m_values.selection.agentId;
    return key ? QVariant(*key) : QVariant::fromValue(nullptr);
}

void ViewForm::setUnread(bool unread) {
    if (m_values.unread == unread)
        return;
    m_values.unread = unread;
    emit unreadChanged();
}

void ViewForm::choose(int choice) {
    // The bounds come from AssignChoice but the cast below goes to AssignChatEnum, so both enums
    // must number their choices alike.
    if (choice < AssignChoice::Me || choice > AssignChoice::Agent)
        return;
    const std::optional<UserEntity>& user = m_account.user();
    // Without a cached user the choice is still made, only with no user id to go with it.
    m_values.selection =
        assign_choice::choose(m_values.selection, AssignChatEnum(choice),
                              user ? std::optional<qint64>(user->userId) : std::nullopt);
    emit selectionChanged();
}

void ViewForm::pickGroup(const QString& key) {
    m_values.selection.groupId = viewNumericKey(key);
    emit selectionChanged();
}

void ViewForm::pickAgent(const QString& key) {
    m_values.selection.agentId = viewNumericKey(key);
    emit selectionChanged();
}

void ViewForm::submit() {
    // A second tap while a request is running is dropped, so one form does not add the same view
    // twice.
    if (m_view && m_view->state().kind == ViewState::loading)
        return;
    // Blanks are a name.
    if (m_name.isEmpty()) {
        emit effect(
            CustomToast::lasting(Effect::toastError(screen_texts::text(
                                     "view_form_name_empty", screen_texts::failedWithoutScreen())),
                                 viewToastSeconds));
        return;
    }
    const std::optional<ViewItemEntity> view = viewOf(m_values, m_name);
    // No entity means that the view is not shared with others and its assignment is incomplete.
    if (!view) {
        emit effect(CustomToast::lasting(
            Effect::toastError(
                screen_texts::text("view_form_choose_assign", screen_texts::failedWithoutScreen())),
            viewToastSeconds));
        return;
    }
    if (!m_view)
        return;
    // Set before the call, so that a state published while the call is still running already
    // counts as this form's.
    m_sent = true;
    runDetached(m_editing ? m_view->updateView(*view) : m_view->addMyView(*view));
}

void ViewForm::close() {
    if (m_chatAction)
        m_chatAction->changeChatAction(ChatActionEnum::filterViews);
}

void ViewForm::componentComplete() {
    m_chatAction = providedHolder<ChatActionCubit>(this);
    // m_editing must be known before the values and the name are taken from it; it also decides
    // later between an update and an addition.
    if (m_chatAction)
        m_editing = m_chatAction->state().editingView;
    m_values = valuesOf(m_editing);
    m_name = initialName();
    // The fields are filled before any signal goes out, so a handler of the first one already
    // reads the complete form.
    emit loaded();
    emit nameChanged();
    emit unreadChanged();
    emit selectionChanged();
    m_view = providedHolder<ViewCubit>(this);
    m_viewsUser = providedHolder<ViewsUserCubit>(this);
    // Connected last: only states published from now on reach the form.
    if (m_view)
        connect(m_view, &CubitBase::stateChanged, this, &ViewForm::onViewState);
}

void ViewForm::onViewState() {
    const ViewState& state = m_view->state();
    // Outcomes of what this form sent; a delete of the list is not ours.
    if (!m_sent || state.kind == ViewState::loading || state.kind == ViewState::deleteSuccess)
        return;
    // Cleared at the first outcome, so later states caused by others bring no second toast. For
    // submit, loading, submitSuccess, the loading state is skipped above and the success is
    // handled once.
    m_sent = false;
    if (state.kind == ViewState::submitSuccess) {
        emit effect(CustomToast::lasting(
            Effect::toastSuccess(
                m_editing
                    ? screen_texts::text("inbox_changes_saved",
                                         screen_texts::successWithoutScreen())
                    : screen_texts::text("view_form_added", screen_texts::successWithoutScreen())),
            viewToastSeconds));
        // The list is read again before the panel switches to it, so that it can show the saved
        // view.
        if (m_viewsUser)
            runDetached(m_viewsUser->myViews());
        if (m_chatAction)
            m_chatAction->changeChatAction(ChatActionEnum::filterViews);
    } else if (state.kind == ViewState::failed) {
        // The taken name is recognised by a piece of the message text, so this depends on its
        // exact wording and case; other failures show their message as it is.
        emit effect(
            Effect::toastError(state.message.contains(u"view name already exists"_s)
                                   ? screen_texts::text("view_form_name_used", state.message)
                                   : state.message));
    }
}
