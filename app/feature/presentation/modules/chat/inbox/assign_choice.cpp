/*
 * Turns a conversation's assignment into the dialog's selection, changes that selection as the
 * user chooses, and works out what Save sends. The rules are pure functions in assign_choice,
 * which take the current user's id as an argument. The AssignChoice singleton wraps them for QML:
 * it converts maps and variants to typed values, calls the rule and converts the result back. The
 * selection itself lives with the caller, which passes it in again on each call. After a
 * successful save, applySaved writes the reply into the buyers list.
 */
#include "inbox/assign_choice.h"

#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

#include <QQmlEngine>

using namespace Qt::Literals::StringLiterals;

namespace {

// Only 0 and none give no key; 42 becomes "42".
std::optional<QString> pickedKey(std::optional<qint64> id) {
    if (!id || *id == 0)
        return std::nullopt;
    return QString::number(*id);
}

// A key that names a record the server gave; anything else would send a made-up id.
std::optional<qint64> realId(const std::optional<QString>& key) {
    if (!key)
        return std::nullopt;
    bool ok = false;
    const qint64 id = key->toLongLong(&ok);
    // Text that is not a number, or that overflows 64 bits, clears ok; "0" and "-5" parse but are
    // rejected by the range test.
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

// QML's none: null, undefined or a negative number.
std::optional<qint64> idFrom(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 id = value.toLongLong(&ok);
    // Unlike realId, this lets 0 through, because opening treats an id of 0 differently from none.
    return ok && id >= 0 ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<QString> keyFrom(const QVariant& value) {
    if (!value.isValid() || value.isNull() || value.toString().isEmpty())
        return std::nullopt;
    return value.toString();
}

QVariant idOrNull(std::optional<qint64> id) {
    // A wrapped nullptr reaches QML as null; an empty QVariant would arrive as undefined.
    return id ? QVariant(*id) : QVariant::fromValue(nullptr);
}

QVariant keyOrNull(const std::optional<QString>& key) {
    return key ? QVariant(*key) : QVariant::fromValue(nullptr);
}

} // namespace

namespace assign_choice {

AssignSelection opening(std::optional<qint64> agentId, std::optional<qint64> groupId,
                        std::optional<qint64> userId) {
    // The initialiser follows the field order of AssignSelection, so the group key comes before
    // the agent key.
    AssignSelection selection{std::nullopt, pickedKey(groupId), pickedKey(agentId)};
    // The own id is compared first, since it would also match the agent case. For user 7, agent 7
    // opens on me and agent 9 on agent. Agent 0 with group 5 opens on agent with no agent key,
    // while the group key stays "5".
    if (selection.agentId && userId && *selection.agentId == QString::number(*userId))
        selection.choice = AssignChatEnum::me;
    else if (agentId)
        selection.choice = AssignChatEnum::agent;
    else if (groupId)
        selection.choice = AssignChatEnum::group;
    return selection;
}

AssignSelection choose(const AssignSelection& current, AssignChatEnum choice,
                       std::optional<qint64> userId) {
    AssignSelection next = current;
    next.choice = choice;
    switch (choice) {
    case AssignChatEnum::me:
        // Me is stored as an agent assignment to the user's own id; with no user known the agent
        // stays empty and body gives none.
        next.groupId.reset();
        next.agentId = userId ? std::optional<QString>(QString::number(*userId)) : std::nullopt;
        break;
    case AssignChatEnum::group:
        // The picked group is kept, so choosing group again does not lose it.
        next.agentId.reset();
        break;
    case AssignChatEnum::agent:
        // The agent is cleared too, or the own id left by me would count as a picked agent.
        // Choosing agent again therefore also drops the earlier pick.
        next.groupId.reset();
        next.agentId.reset();
        break;
    }
    return next;
}

std::optional<AssignBody> body(const AssignSelection& selection, std::optional<qint64> tag) {
    if (!selection.choice)
        return std::nullopt;
    AssignBody out;
    out.tag = tag && *tag > 0 ? tag : std::nullopt;
    // Only the id of the chosen kind is sent: with group chosen, groupId "5" and agentId "7" give
    // group 5 alone. Me and agent both use agentId.
    if (*selection.choice == AssignChatEnum::group)
        out.groupId = realId(selection.groupId);
    else
        out.agentId = realId(selection.agentId);
    if (!out.agentId && !out.groupId)
        return std::nullopt;
    return out;
}

} // namespace assign_choice

// The casts between the two enums rely on equal values; reordering either one stops the build
// here.
static_assert(int(AssignChatEnum::me) == AssignChoice::Me &&
              int(AssignChatEnum::group) == AssignChoice::Group &&
              int(AssignChatEnum::agent) == AssignChoice::Agent);

AssignChoice* AssignChoice::create(QQmlEngine*, QJSEngine*) {
    auto* rules = new AssignChoice(di().get<AccountHelper>());
    // The QML engine's garbage collection owns the object, while the account helper is only
    // referenced and must outlive it.
    QQmlEngine::setObjectOwnership(rules, QQmlEngine::JavaScriptOwnership);
    return rules;
}

AssignChoice::AssignChoice(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account) {}

std::optional<qint64> AssignChoice::userId() const {
    // Read anew on each call, so a change of user counts from the next call on.
    const std::optional<UserEntity>& user = m_account.user();
    return user ? std::optional<qint64>(user->userId) : std::nullopt;
}

AssignSelection AssignChoice::selectionOf(const QVariantMap& map) {
    AssignSelection selection;
    const int choice = map.value(u"choice"_s, int(NoChoice)).toInt();
    // The range is checked before the cast; a missing choice reads as NoChoice and leaves the
    // field unset.
    if (choice >= Me && choice <= Agent)
        selection.choice = AssignChatEnum(choice);
    selection.groupId = keyFrom(map.value(u"groupId"_s));
    selection.agentId = keyFrom(map.value(u"agentId"_s));
    return selection;
}

QVariantMap AssignChoice::mapOf(const AssignSelection& selection) {
    return {{u"choice"_s, selection.choice ? int(*selection.choice) : int(NoChoice)},
            {u"groupId"_s, keyOrNull(selection.groupId)},
            {u"agentId"_s, keyOrNull(selection.agentId)}};
}

QVariantMap AssignChoice::opening(const QVariant& agentId, const QVariant& groupId) const {
    return mapOf(assign_choice::opening(idFrom(agentId), idFrom(groupId), userId()));
}

QVariantMap AssignChoice::choose(const QVariantMap& selection, int choice) const {
    // NoChoice and unknown values leave the selection as it came.
    if (choice < Me || choice > Agent)
        return selection;
    return mapOf(assign_choice::choose(selectionOf(selection), AssignChatEnum(choice), userId()));
}

QVariant AssignChoice::body(const QVariantMap& selection, const QVariant& tag) const {
    const std::optional<AssignBody> out = assign_choice::body(selectionOf(selection), idFrom(tag));
    if (!out)
        return QVariantMap{{u"ok"_s, false}};
    return QVariantMap{{u"ok"_s, true},
                       {u"agentId"_s, idOrNull(out->agentId)},
                       {u"groupId"_s, idOrNull(out->groupId)},
                       {u"tag"_s, idOrNull(out->tag)}};
}

QVariantList AssignChoice::agentItems(const AgentsBuyerState& state) const {
    QVariantList items;
    // Keys are written in the same decimal form as pickedKey uses, so a selection's agentId can be
    // matched to its entry.
    for (const UserEntity& agent : state.agents)
        items.append(
            QVariantMap{{u"key"_s, QString::number(agent.userId)}, {u"label"_s, agent.name}});
    return items;
}

QVariantList AssignChoice::groupItems(const GroupsBuyerState& state) const {
    QVariantList items;
    for (const GroupEntity& group : state.groups)
        items.append(
            QVariantMap{{u"key"_s, QString::number(group.groupId)}, {u"label"_s, group.groupName}});
    return items;
}

void AssignChoice::applySaved(QObject* from, BuyersCubit* buyers,
                              const SetAssignState& state) const {
    if (state.kind != SetAssignState::success)
        return;
    // The holder passed in wins; the lookup from the given object is only the fallback, and
    // finding none ends the call without a change.
    if (!buyers && from)
        buyers = providedHolder<BuyersCubit>(from);
    if (!buyers)
        return;
    // A success without a response is still applied, with the values of a default reply.
    const TagResponseEntity reply = state.response.value_or(TagResponseEntity{});
    buyers->updateAssignChat(state.buyerId, reply.agentId, reply.agentName, reply.groupId,
                             reply.groupName);
}
