/*
 * Loads conversations over HTTP a page at a time and keeps a list model in line with the state.
 * Loading, searching, retrying and the model's own wish for more all end in requestPage, which
 * emits a loading state, runs the request and turns its outcome into a loaded or a failed state.
 * State changes come back through stateChanged to showRows, the one place that updates the model's
 * rows and selection.
 */
#include "example_inbox_cubit.h"

#include "core/services/http/api_path.h"
#include "core/services/http/api_query.h"
#include "core/services/http/base_api_service.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "injection/service_locator.h"

using namespace Qt::Literals::StringLiterals;

namespace {

struct ConversationPage {
    QList<ConversationEntity> rows;
    std::optional<qint64> nextCursor;
};

// Built outside the coroutine: GCC 12 mishandles initializer lists in a coroutine frame.
ApiPath conversationListPath() {
    return ApiPath("chat/session/list");
}

// Without a cursor the parameter is left out, which asks for the first page; an empty search is
// left out too.
ApiQuery pageQuery(const QString& search, std::optional<qint64> cursor) {
    ApiQuery query;
    query.add(u"pageSize"_s, qint64(ExampleInboxCubit::kPageSize));
    if (cursor)
        query.add(u"cursor"_s, *cursor);
    if (!search.isEmpty())
        query.add(u"search"_s, search);
    return query;
}

// A body without a list counts as an empty page, not as a failure.
ConversationPage pageOf(const QJsonObject& body) {
    ConversationListResponse response = ConversationListResponse::fromJson(body);
    return ConversationPage{response.data.value_or(QList<ConversationEntity>()),
                            response.nextCursor};
}

// The work of a request: it takes what it needs by value and never touches the holder.
QCoro::Task<ConversationPage> conversationPage(BaseApiService& api, ApiPath path, ApiQuery query) {
    const ApiReply reply = co_await api.get(std::move(path), std::move(query));
    ConversationPage page = pageOf(successBody(reply));
    co_return page;
}

} // namespace

ExampleInboxCubit::ExampleInboxCubit(QObject* parent)
    : ExampleInboxCubit(di().get<BaseApiService>(), parent) {}

ExampleInboxCubit::ExampleInboxCubit(BaseApiService& api, QObject* parent)
    : Cubit(ExampleInboxState{}, parent)
    , m_api(api)
    , m_rows([](const ConversationEntity& row) { return row.buyerId; }, this) {
    // The role is computed from the state when read, so the model stores no selection and must be
    // told when it changes.
    m_selectedRole = m_rows.addExtraRole("selected", [this](const ConversationEntity& row, int) {
        return QVariant(state().selectedBuyerId == row.buyerId);
    });
    connect(&m_rows, &KeyedListModelBase::fetchMoreRequested, this,
            &ExampleInboxCubit::loadNextPage);
    connect(this, &CubitBase::stateChanged, this, &ExampleInboxCubit::showRows);
}

void ExampleInboxCubit::load() {
    requestPage(state().loadingFirstPage(state().search));
}

void ExampleInboxCubit::search(const QString& text) {
    requestPage(state().loadingFirstPage(text.trimmed()));
}

void ExampleInboxCubit::retry() {
    if (state().failedMore())
        requestPage(state().loadingNextPage());
    else
        load();
}

void ExampleInboxCubit::select(qint64 buyerId) {
    emitState(state().withSelection(buyerId));
}

void ExampleInboxCubit::loadNextPage() {
    if (state().canLoadMore())
        requestPage(state().loadingNextPage());
}

void ExampleInboxCubit::requestPage(ExampleInboxState loading) {
    // loadingFirstPage leaves the old cursor in the state, so a first page has to ignore it here.
    const std::optional<qint64> cursor =
        loading.nextPage ? loading.nextCursor : std::optional<qint64>();
    ApiQuery query = pageQuery(loading.search, cursor);
    emitState(std::move(loading));
    // The callbacks read state() when the reply arrives, so a row selected while the page was
    // loading stays selected.
    request(
        conversationPage(m_api, conversationListPath(), std::move(query)),
        [this](ConversationPage page) { emitState(state().withPage(page.rows, page.nextCursor)); },
        [this](const RequestFailure& failure) {
            emitState(state().failedWith(failure.message));
            emitEffect(Effect::toastError(failure.message));
        });
}

void ExampleInboxCubit::showRows() {
    // Announced before the rows change, so a view that reaches the new end asks for more.
    m_rows.setCanFetchMore(state().canLoadMore());
    // A change of status or selection alone leaves the rows shared, and the model is not given
    // them again.
    if (!state().rows.isSharedWith(m_rows.items()))
        m_rows.setItems(state().rows);
    if (state().selectedBuyerId != m_shownSelection) {
        // Moving the selection from 7 to 9 reports both keys; the first selection ever reports
        // just the new one.
        QList<qint64> changed;
        if (m_shownSelection)
            changed.append(*m_shownSelection);
        if (state().selectedBuyerId)
            changed.append(*state().selectedBuyerId);
        m_shownSelection = state().selectedBuyerId;
        m_rows.extraRoleChanged(m_selectedRole, changed);
    }
}
