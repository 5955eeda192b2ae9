#pragma once

#include "core/constants/enums/data_status_enum.h"
#include "cubits/screen_texts/screen_texts.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The paging rules shared by the commerce panel's lists (orders, products, vouchers). A state
// has `param` (the query, whose page is the last page loaded: 0 right after a refresh or a new
// query), the rows in the member `Rows`, `isLastPage`, `time`, `messageError` and `fetchStatus`.
// A call asks one page: the next one, or page 1 of a refreshed or new query. While a page is
// under way a call for the next page is ignored; a refresh or a new query (another buyer,
// store, search or filter) starts at once and the answer of the older one is dropped.
namespace panel_list {

template <typename Param>
Param withPage(const Param& param, qint64 page) {
    Param out = param;
    out.page = page;
    out.pageSize = Param::kPageSize;
    return out;
}

template <typename State, typename Param>
struct Start {
    // The state to publish now.
    State loading;
    // The query of the page to ask for.
    Param request;
    // A refresh or a new query, which drops the answer of any earlier call.
    bool restarts = false;
};

// How a call starts, or none when it is ignored.
template <typename State, auto Rows, typename Param>
std::optional<Start<State, Param>> start(const State& current, bool isRefresh,
                                         const std::optional<Param>& param) {
    const bool restarts = isRefresh || param.has_value();
    if (!restarts && current.fetchStatus == DataStatusEnum::loading)
        return std::nullopt;
    State loading = current;
    loading.fetchStatus = DataStatusEnum::loading;
    if (restarts) {
        loading.param = withPage(isRefresh ? current.param : *param, 0);
        loading.*Rows = {};
        loading.isLastPage = false;
        loading.time = screen_texts::publicationTime(current.time);
        loading.messageError.reset();
    }
    const qint64 page = loading.isLastPage ? loading.param.page : loading.param.page + 1;
    return Start<State, Param>{loading, withPage(loading.param, page), restarts};
}

// The state after the page of `asked` brought `rows`; `asked` becomes the state's query.
template <typename State, auto Rows, typename Param, typename Row>
State loaded(const State& current, Param asked, QList<Row> rows, bool isLastPage) {
    State next = current;
    next.param = std::move(asked);
    (next.*Rows).append(std::move(rows));
    next.isLastPage = isLastPage;
    next.time = screen_texts::publicationTime(current.time);
    next.fetchStatus = DataStatusEnum::loaded;
    next.messageError.reset();
    return next;
}

// The state after a failed page: rows and query stay, so the next call asks that page again.
template <typename State>
State failed(const State& current, QString message) {
    State next = current;
    next.fetchStatus = DataStatusEnum::failed;
    next.messageError = std::move(message);
    next.time = screen_texts::publicationTime(current.time);
    return next;
}

} // namespace panel_list
