/*
 * Drives the agent form from opening to save. open() rebuilds the state from a row, the message
 * methods and roleOptions() judge input against it, and submit() applies them again before it
 * marks the state as loading and hands one task to request(). The callbacks write the outcome to
 * the state first and send the effects after it. m_unknownEmail carries a lost add over to a later
 * submit(), where it turns on the look-up before adding.
 */
#include "add_agent_cubit.h"

#include "core/utils/create_once.h"
#include "core/utils/custom_validate.h"
#include "cubits/agent_list/agent_labels.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/domain/usecases/user/add_agent_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "feature/domain/usecases/user/update_agent_use_case.h"
#include "feature/presentation/widgets/texts/validation_texts.h"
#include "injection/service_locator.h"
#include "kit_texts.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The parameter is taken by value so that it lives in this coroutine's frame across the await; a
// reference could dangle once the caller has returned.
QCoro::Task<std::optional<UserEntity>> addAgentWork(AddAgentUseCase& add, AgentPopupParam param) {
    co_return co_await add.invoke(param);
}

// Whether the list holds an agent with this e-mail (the agents' unique field).
QCoro::Task<bool> agentStored(AgentListUseCase& agents, QString email) {
    AgentParam query;
    query.search = email;
    query.pageSize = 50;
    const QList<UserEntity> found = co_await agents.invoke(query);
    co_return std::any_of(found.begin(), found.end(), [&email](const UserEntity& agent) {
        // The search may return other rows too, so an agent counts as stored when the whole
        // address is equal, case aside.
        return agent.email.compare(email, Qt::CaseInsensitive) == 0;
    });
}

QCoro::Task<bool> addAgentOnce(AddAgentUseCase& add, AgentListUseCase& agents,
                               AgentPopupParam param, bool checkFirst) {
    // Copied out so that the look-up captures just the address. The lambdas are no coroutines
    // themselves: the tasks they return hold their own copies of the values.
    const QString email = param.email;
    co_return co_await create_once::run(
        checkFirst, [&agents, email] { return agentStored(agents, email); },
        [&add, param] { return addAgentWork(add, param); });
}

// Gives an edit the same Task<bool> type as an add. A failed update leaves through the await as an
// exception, so true is reached after success alone.
QCoro::Task<bool> savedAgentWork(UpdateAgentUseCase& update, AgentPopupParam param) {
    co_await update.invoke(param);
    co_return true;
}

QVariantMap addAgentOption(qint64 roleId) {
    // The key is text, so role 3 becomes "3", the form in which submit() compares it with roleKey.
    return {{QStringLiteral("key"), QString::number(roleId)},
            {QStringLiteral("label"), agent_labels::roleName(roleId)}};
}

// The one server text the form words itself.
QString addFailureText(const QString& message) {
    if (message.trimmed().compare(QStringLiteral("email already exists"), Qt::CaseInsensitive) == 0)
        return qtTrId("agent_form_email_exists");
    // Any other server message is shown unchanged.
    return message;
}

} // namespace

AddAgentCubit::AddAgentCubit(QObject* parent)
    : AddAgentCubit(di().get<AddAgentUseCase>(), di().get<UpdateAgentUseCase>(),
                    di().get<AgentListUseCase>(), di().get<AccountHelper>(), parent) {}

AddAgentCubit::AddAgentCubit(AddAgentUseCase& add, UpdateAgentUseCase& update,
                             AgentListUseCase& agents, AccountHelper& account, QObject* parent)
    : Cubit(AddAgentState{}, parent)
    , m_add(add)
    , m_update(update)
    , m_agents(agents)
    , m_account(account) {}

void AddAgentCubit::open(const QVariantMap& agent) {
    // Starting from a fresh state drops the fields and failure of the form before. m_unknownEmail
    // is not part of the state and survives a reopening.
    AddAgentState next;
    if (!agent.isEmpty()) {
        next.editing = true;
        // A key missing from the row reads as 0 or empty text, not as the defaults -1 and 4 of the
        // state.
        next.userId = agent.value(QStringLiteral("userId")).toLongLong();
        next.email = agent.value(QStringLiteral("email")).toString();
        next.name = agent.value(QStringLiteral("name")).toString();
        next.roleId = agent.value(QStringLiteral("roleId")).toLongLong();
        for (const QVariant& group : agent.value(QStringLiteral("usersGroups")).toList()) {
            const QVariantMap map = group.toMap();
            const qint64 id = map.value(QStringLiteral("groupId")).toLongLong();
            next.groupIds.append(id);
            next.groupItems.append(
                QVariantMap{{QStringLiteral("key"), id},
                            {QStringLiteral("entry"), map.value(QStringLiteral("groupName"))}});
        }
        // With no signed-in user just the role 1 test can lock. The own row is recognised by
        // e-mail, case aside.
        const std::optional<UserEntity>& self = m_account.user();
        // A Super Admin keeps his role; an Admin cannot change his own.
        next.roleLocked =
            next.roleId == 1 || (self && self->roleId == 3 &&
                                 self->email.compare(next.email, Qt::CaseInsensitive) == 0);
    }
    emitState(std::move(next));
}

QString AddAgentCubit::emailMessage(const QString& text) const {
    if (text.isEmpty())
        return qtTrId("agent_form_email_empty");
    // An address of 50 characters passes and one of 51 does not.
    if (text.size() > emailMaxLength)
        return qtTrId("agent_form_email_too_long");
    return validationText(CustomValidate::validateEmail(text), kitTexts()).value_or(QString());
}

QString AddAgentCubit::nameMessage(const QString& text) const {
    return text.trimmed().isEmpty() ? qtTrId("agent_form_name_empty") : QString();
}

QVariantList AddAgentCubit::roleOptions() const {
    // Role 1 is also locked by open(), so submit() keeps it without consulting this list.
    if (state().editing && state().roleId == 1)
        return {addAgentOption(1)};
    QVariantList options;
    // An Account Admin is offered no role of his own: he keeps it unless another is chosen.
    if (state().editing && state().roleId == 2)
        options.append(addAgentOption(2));
    // Editing an agent of role 2 thus offers 2, 3 and 4; adding one offers 3 and 4.
    options.append(addAgentOption(3));
    options.append(addAgentOption(4));
    return options;
}

bool AddAgentCubit::submit(const QString& email, const QString& name, const QString& roleKey,
                           const QVariantList& groupIds) {
    // Keeps a second click from sending the form twice while a save is running.
    if (state().saving())
        return false;
    // When editing, the typed address is ignored and therefore not validated either.
    const QString address = state().editing ? state().email : email.trimmed();
    if ((!state().editing && !emailMessage(address).isEmpty()) || !nameMessage(name).isEmpty())
        return false;
    const std::optional<UserEntity>& self = m_account.user();
    // A missing user or role 4 ends here with a toast, before the state is touched.
    if (!self || self->roleId < 1 || self->roleId > 3) {
        emitEffect(Effect::toastError(qtTrId("agents_not_allowed")));
        return false;
    }
    qint64 roleId = state().roleId;
    if (!state().roleLocked) {
        // The key must be one that roleOptions() offers now: "1" for a new agent is refused
        // silently. A match also means that the conversion to a number below cannot fail.
        bool offered = false;
        for (const QVariant& option : roleOptions())
            offered = offered || option.toMap().value(QStringLiteral("key")).toString() == roleKey;
        if (!offered)
            return false;
        roleId = roleKey.toLongLong();
    }
    AgentPopupParam param;
    param.email = address;
    param.name = name.trimmed();
    param.roleId = roleId;
    for (const QVariant& id : groupIds)
        param.groupIds.append(id.toLongLong());

    AddAgentState saving = state();
    saving.status = DataStatusEnum::loading;
    saving.message.clear();
    saving.outcomeUnknown = false;
    emitState(std::move(saving));
    // Must be filled before param is moved into the task; the "saved" effect reports these ids.
    QVariantList sentGroupIds;
    for (const qint64 id : param.groupIds)
        sentGroupIds.append(id);
    // Read once and captured, so that the callbacks describe the save that was sent, whatever the
    // state holds by then.
    const bool editing = state().editing;
    const bool ownAccount = editing && (self->userId == state().userId ||
                                        self->email.compare(address, Qt::CaseInsensitive) == 0);
    // True when an earlier add of this address got no answer. Another address goes straight to the
    // add, while the remembered one is kept.
    const bool checkFirst = !editing && !m_unknownEmail.isEmpty() &&
                            m_unknownEmail.compare(address, Qt::CaseInsensitive) == 0;
    QCoro::Task<bool> work = editing ? savedAgentWork(m_update, std::move(param))
                                     : addAgentOnce(m_add, m_agents, std::move(param), checkFirst);
    request(
        std::move(work),
        [this, editing, ownAccount, sentGroupIds](bool) {
            // Any successful save, an edit included, ends the memory of a lost add.
            m_unknownEmail.clear();
            AddAgentState done = state();
            done.status = DataStatusEnum::loaded;
            emitState(std::move(done));
            emitEffect(Effect::toastSuccess(editing ? qtTrId("agent_form_edit_saved")
                                                    : qtTrId("agent_form_added")));
            emitEffect(Effect::other(QStringLiteral("saved"),
                                     QVariantMap{{QStringLiteral("ownAccount"), ownAccount},
                                                 {QStringLiteral("groupIds"), sentGroupIds}}));
        },
        [this, editing, address](const RequestFailure& failure) {
            AddAgentState failed = state();
            failed.status = DataStatusEnum::failed;
            failed.outcomeUnknown = failure.outcomeUnknown;
            if (failure.outcomeUnknown) {
                // A lost edit needs no memory, since the look-up before saving exists for adds
                // alone.
                if (!editing)
                    m_unknownEmail = address;
                failed.message = failure.message;
                emitState(failed);
                emitEffect(Effect::toastInfo(failed.message));
                return;
            }
            // The server's text is dropped for a failed edit and shown, or reworded, for a failed
            // add.
            failed.message =
                editing ? qtTrId("agent_form_edit_failed") : addFailureText(failure.message);
            emitState(failed);
            emitEffect(Effect::toastError(failed.message));
        });
    // Means that the save has started; its outcome arrives through the state and the effects.
    return true;
}
