/*
 * Turns the list holder's rows into what a table draws, and passes the user's marks and deletes
 * back to the holders. Reads are worked out from the list's state at each call; besides the model,
 * only the write permission and a flag for a failure already reported are kept here. Marking a row
 * goes to the list, whose state change comes back through onListState, which refreshes the model
 * and emits changed. A delete goes to the delete holder, and its result comes back through
 * onDeleteState, which takes the rows out of the list. Both holders may be absent, and each use
 * outside their own slots checks for that.
 */
#include "cubits/chat_assistant_table/chat_assistant_table.h"

#include "core/utils/wib_time.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "cubits/delete_chat_assistant/delete_chat_assistant_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An empty title counts as a missing one, so both show as a dash.
QString titleOrDash(const std::optional<QString>& title) {
    return title && !title->isEmpty() ? *title : u"-"_s;
}

} // namespace

ChatAssistantTable::ChatAssistantTable(QObject* parent)
    : ChatAssistantTable(di().get<AccountHelper>(), parent) {}

ChatAssistantTable::ChatAssistantTable(AccountHelper& account, QObject* parent)
    : QObject(parent)
    , m_account(account)
    , m_model([](const ChatAssistantEntity& row) { return row.id; }, this) {
    // The role's number is kept because showRows announces the role by it.
    m_cellsRole = m_model.addExtraRole(
        "cells", [](const ChatAssistantEntity& row, int) { return cells(row); });
    connect(&m_account, &AccountHelper::userChanged, this, &ChatAssistantTable::followAccount);
    // The signal covers later changes; this call picks up the user who is already there.
    followAccount();
}

void ChatAssistantTable::followAccount() {
    const std::optional<UserEntity>& user = m_account.user();
    // The backend refuses assistant writes of agents; owners, admins and supervisors manage.
    const bool can = user && user->roleId >= 1 && user->roleId <= 3;
    // m_canWrite starts false, so a signal goes out only when the permission really flips, for
    // instance when a user with role 2 signs in.
    if (can == m_canWrite)
        return;
    m_canWrite = can;
    emit canWriteChanged();
}

void ChatAssistantTable::setList(ChatAssistantsCubit* list) {
    if (m_list == list)
        return;
    // Cuts all connections from the old list, so its later states no longer reach this table.
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (m_list) {
        connect(m_list, &CubitBase::stateChanged, this, &ChatAssistantTable::onListState);
        // A table shown anew starts with nothing marked.
        clearSelection();
        // From here on a failure the list already had counts as reported, and later state changes
        // toast a new one.
        m_failedShown = m_list->state().failed();
    }
    // Runs for a null list too, which empties the model.
    showRows();
    emit listChanged();
    emit changed();
}

void ChatAssistantTable::setDeletes(DeleteChatAssistantCubit* deletes) {
    if (m_deletes == deletes)
        return;
    // Without this, a delete still running in the old holder would report its outcome here.
    if (m_deletes)
        disconnect(m_deletes, nullptr, this, nullptr);
    m_deletes = deletes;
    if (m_deletes)
        connect(m_deletes, &CubitBase::stateChanged, this, &ChatAssistantTable::onDeleteState);
    emit deletesChanged();
}

void ChatAssistantTable::onListState() {
    const ChatAssistantsState& state = m_list->state();
    // A failed next page keeps the rows: say so once per failure.
    if (state.failed() && !m_failedShown && !state.chatAssistants.isEmpty() && state.messageError)
        emit effect(Effect::toastError(*state.messageError));
    // Marking a row while the list is failed publishes a state that is still failed; the flag
    // keeps that from toasting the same failure again.
    m_failedShown = state.failed();
    showRows();
    emit changed();
}

void ChatAssistantTable::onDeleteState() {
    const AssistantCallState& state = m_deletes->state();
    if (state.succeeded()) {
        emit effect(Effect::toastSuccess(qtTrId("assistant_deleted")));
        if (m_list) {
            // The ids come from the finished delete, not from the marks, since a single unmarked
            // row can be deleted too. Whatever is still marked afterwards is unmarked.
            m_list->remove(state.ids);
            clearSelection();
        }
    } else if (state.failed()) {
        emit effect(Effect::toastError(state.message));
    }
    // Reached as well by a state that neither succeeded nor failed, so that views read deletingIds
    // again when a delete starts.
    emit changed();
}

void ChatAssistantTable::showRows() {
    m_model.setItems(m_list ? m_list->state().chatAssistants : QList<ChatAssistantEntity>{});
    m_model.extraRoleChanged(m_cellsRole);
}

QVariantList ChatAssistantTable::rows() const {
    QVariantList shown;
    if (!m_list)
        return shown;
    for (const ChatAssistantEntity& row : m_list->state().chatAssistants)
        shown.append(cells(row));
    return shown;
}

// A refresh starts from a blank state, which puts the page back to 0 and makes this true again. A
// failed first page leaves the page at 0 but sets the error, which ends the placeholders.
bool ChatAssistantTable::firstLoading() const {
    return m_list && m_list->state().param.page == 0 && !m_list->state().messageError;
}

bool ChatAssistantTable::loadingMore() const {
    return m_list && m_list->state().loading() && m_list->state().param.page > 0;
}

// With rows present the same error does not count here; onListState toasts it instead.
bool ChatAssistantTable::showsError() const {
    return m_list && m_list->state().messageError && m_list->state().chatAssistants.isEmpty();
}

// Needs a loaded state, so it stays false during a refresh. Deleting the last row of a loaded list
// makes it true without a new request.
bool ChatAssistantTable::showsEmpty() const {
    return m_list && !showsError() && m_list->state().empty();
}

QList<qint64> ChatAssistantTable::selectedIds() const {
    QList<qint64> ids;
    if (m_list)
        for (const ChatAssistantEntity& row : m_list->state().chatAssistants)
            if (row.isSelected)
                ids.append(row.id);
    return ids;
}

int ChatAssistantTable::selectedCount() const {
    return int(selectedIds().size());
}

// The check for rows matters: in an empty list 0 marked of 0 would otherwise count as all.
bool ChatAssistantTable::allSelected() const {
    return m_list && !m_list->state().chatAssistants.isEmpty() &&
           selectedCount() == m_list->state().chatAssistants.size();
}

void ChatAssistantTable::setSelected(qint64 id, bool selected) {
    if (m_list && m_canWrite)
        m_list->setSelected(id, selected);
}

void ChatAssistantTable::selectAll(bool selected) {
    if (!m_list || !m_canWrite)
        return;
    // Works on a copy, because each setSelected below publishes a new state in place of the one
    // being read.
    const QList<ChatAssistantEntity> rows = m_list->state().chatAssistants;
    // Rows already as wanted are skipped, since each call publishes a state and refreshes the
    // model: with 20 of 25 rows marked, selecting all makes 5 calls.
    for (const ChatAssistantEntity& row : rows)
        if (row.isSelected != selected)
            m_list->setSelected(row.id, selected);
}

// Asks for no write permission, unlike the other selection calls, so marks can be dropped for any
// account.
void ChatAssistantTable::clearSelection() {
    if (!m_list)
        return;
    for (const qint64 id : selectedIds())
        m_list->setSelected(id, false);
}

// Also false for an empty list of ids or without a delete holder. True means the request was
// handed over; how it ended arrives in onDeleteState.
bool ChatAssistantTable::remove(const QList<qint64>& ids) {
    if (!m_deletes || !m_canWrite || ids.isEmpty() || m_deletes->state().loading())
        return false;
    m_deletes->remove(ids);
    return true;
}

bool ChatAssistantTable::removeSelected() {
    return remove(selectedIds());
}

QVariantList ChatAssistantTable::deletingIds() const {
    QVariantList ids;
    if (m_deletes && m_deletes->state().loading())
        for (const qint64 id : m_deletes->state().ids)
            ids.append(id);
    return ids;
}

// Gives two items in every case, which cells relies on when it reads index 0 and 1.
QStringList ChatAssistantTable::dateLines(const std::optional<QString>& time) {
    if (!time || !wib_time::read(*time))
        return {u"-"_s, QString()};
    return {wib_time::day(*time), wib_time::clock(*time)};
}

QVariantMap ChatAssistantTable::cells(const ChatAssistantEntity& row) {
    const QList<ChannelStoreEntity> stores = row.stores.value_or(QList<ChannelStoreEntity>{});
    QVariantList storeEntries;
    for (const ChannelStoreEntity& store : stores)
        storeEntries.append(QVariantMap{{u"name"_s, titleOrDash(store.storeName)},
                                        {u"thumb"_s, store.imageThumb.value_or(QString())}});
    const QStringList created = dateLines(row.createdAt);
    const QStringList updated = dateLines(row.updatedAt);
    // The single store fields are filled for exactly one store. Two stores give storeCount 2, an
    // empty storeName and both entries in stores; one store without a name gives a dash. rawTitle
    // stays empty where title shows the dash.
    return {
        {u"id"_s, row.id},
        {u"title"_s, titleOrDash(row.title)},
        {u"rawTitle"_s, row.title.value_or(QString())},
        {u"createdDate"_s, created.at(0)},
        {u"createdTime"_s, created.at(1)},
        {u"updatedDate"_s, updated.at(0)},
        {u"updatedTime"_s, updated.at(1)},
        {u"storeCount"_s, int(stores.size())},
        {u"storeName"_s, stores.size() == 1 ? titleOrDash(stores.first().storeName) : QString()},
        {u"storeThumb"_s,
         stores.size() == 1 ? stores.first().imageThumb.value_or(QString()) : QString()},
        {u"stores"_s, storeEntries},
        {u"autoReply"_s, row.modeAutoReply.value_or(false)},
        {u"assistOnly"_s, row.modeAssistOnly.value_or(false)},
        {u"selected"_s, row.isSelected},
        {u"entity"_s, QVariant::fromValue(row)},
    };
}
