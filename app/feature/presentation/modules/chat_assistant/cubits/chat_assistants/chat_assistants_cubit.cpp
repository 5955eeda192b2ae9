/*
 * Loads the assistant list page by page and applies local edits to the rows already held.
 * getChatAssistants decides whether a request may start, and requestPage sends it and merges the
 * answer into the state as it is on arrival. Local edits copy the rows, change the copy and
 * publish it through showRows. A load-more does not show in the state's status; m_moreUnderWay
 * tracks it, and remove uses that flag to ask again.
 */
#include "cubits/chat_assistants/chat_assistants_cubit.h"

#include "core/abstract/numbered_pages.h"
#include "cubits/assistant_texts/assistant_texts.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/usecases/chat_assistant/get_chat_assistants_use_case.h"
#include "injection/service_locator.h"

#include <QDateTime>
#include <algorithm>

namespace {

// The param is taken by value so that it lives in the coroutine after requestPage has returned;
// the use case is held by reference and has to outlive the request.
QCoro::Task<QList<ChatAssistantEntity>> assistantPage(const GetChatAssistantsUseCase& list,
                                                      ChatAssistantsParam param) {
    co_return co_await list.invoke(param);
}

} // namespace

ChatAssistantsCubit::ChatAssistantsCubit(QObject* parent)
    : ChatAssistantsCubit(
          di().get<GetChatAssistantsUseCase>(), [] { return QDateTime::currentMSecsSinceEpoch(); },
          parent) {}

ChatAssistantsCubit::ChatAssistantsCubit(GetChatAssistantsUseCase& list, WallClock now,
                                         QObject* parent)
    : Cubit(ChatAssistantsState{}, parent)
    , m_list(list)
    , m_now(std::move(now)) {}

// Later than the last publication's, so that every publication differs from the one before.
qint64 ChatAssistantsCubit::nextTime() const {
    const qint64 now = m_now();
    // With a last time of 1000 and a clock reading 990 the result is 1001; the first publication
    // takes the clock as it is.
    return state().time ? std::max(now, *state().time + 1) : now;
}

void ChatAssistantsCubit::getChatAssistants(bool isRefresh) {
    // Only a refresh sets loading, so a refresh may start over a running load-more, but not the
    // other way round.
    if (state().loading() || (!isRefresh && m_moreUnderWay))
        return;
    if (isRefresh) {
        // Starting blank drops rows, marks, page and error together, so requestPage then counts
        // from no rows.
        ChatAssistantsState refreshing;
        refreshing.time = nextTime();
        refreshing.status = DataStatusEnum::loading;
        emitState(std::move(refreshing));
    }
    // Set before the request, because its callbacks clear it. It is false for a refresh, so a
    // remove meanwhile does not ask again.
    m_moreUnderWay = !isRefresh;
    requestPage();
}

void ChatAssistantsCubit::requestPage() {
    ChatAssistantsParam query;
    // Counted from the rows held rather than from the last page number, so local adds and removes
    // can change which page comes next.
    query.page =
        numbered_pages::nextPage(state().chatAssistants.size(), ChatAssistantsParam::pageSize);
    // The page joins the rows as they are when it arrives: edits made meanwhile stay.
    request(
        assistantPage(m_list, query),
        [this, query](QList<ChatAssistantEntity> rows) {
            // Cleared before the state goes out, so that a listener can ask for the next page at
            // once.
            m_moreUnderWay = false;
            ChatAssistantsState next = state();
            next.param = query;
            next.isLastPage =
                !numbered_pages::append(next.chatAssistants, rows, ChatAssistantsParam::pageSize,
                                        [](const ChatAssistantEntity& row) { return row.id; });
            next.messageError.reset();
            next.time = nextTime();
            next.status = DataStatusEnum::loaded;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            m_moreUnderWay = false;
            // Rows and page stay as they were, so the next call tries again from the same place.
            ChatAssistantsState next = state();
            next.messageError =
                assistant_texts::failureText(failure, "assistant_load_failed", true);
            next.time = nextTime();
            next.status = DataStatusEnum::failed;
            emitState(std::move(next));
        });
}

// Status, page, time and error are left alone: a failed list stays failed after a local edit.
void ChatAssistantsCubit::showRows(QList<ChatAssistantEntity> rows) {
    ChatAssistantsState next = state();
    next.chatAssistants = std::move(rows);
    emitState(std::move(next));
}

void ChatAssistantsCubit::add(const ChatAssistantDetailEntity& detail) {
    QList<ChatAssistantEntity> rows = state().chatAssistants;
    rows.prepend(detail.toChatAssistantEntity());
    showRows(std::move(rows));
}

void ChatAssistantsCubit::update(const ChatAssistantDetailEntity& detail) {
    const ChatAssistantEntity row = detail.toChatAssistantEntity();
    QList<ChatAssistantEntity> rows = state().chatAssistants;
    const auto found =
        std::find_if(rows.begin(), rows.end(),
                     [&row](const ChatAssistantEntity& it) { return it.id == row.id; });
    // An assistant whose page has not been loaded is skipped, and no state is published.
    if (found == rows.end())
        return;
    *found = row;
    showRows(std::move(rows));
}

void ChatAssistantsCubit::remove(const QList<qint64>& ids) {
    QList<ChatAssistantEntity> rows = state().chatAssistants;
    rows.removeIf([&ids](const ChatAssistantEntity& row) { return ids.contains(row.id); });
    // Has to come before requestPage, which counts the rows in the state.
    showRows(std::move(rows));
    // A load-more on its way was read where the rows were before the delete.
    if (m_moreUnderWay)
        requestPage();
}

void ChatAssistantsCubit::setSelected(qint64 id, bool selected) {
    QList<ChatAssistantEntity> rows = state().chatAssistants;
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [id](const ChatAssistantEntity& it) { return it.id == id; });
    if (found == rows.end())
        return;
    *found = found->copyWith(selected);
    showRows(std::move(rows));
}
