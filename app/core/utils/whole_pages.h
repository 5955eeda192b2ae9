#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QtGlobal>
#include <stdexcept>
#include <utility>

// Reads a whole numbered list, page after page, for holders that need every row before they
// show any. The list ends at a page that is empty or shorter than `pageSize`, or at a page
// equal to the one before (a backend that ignores the page number). A list still going after
// `maxPages` full pages fails with TooManyPages: a load that stopped there would show a cut
// list as if it were whole.
namespace whole_pages {

inline constexpr qint64 maxPages = 100;

struct TooManyPages : std::runtime_error {
    TooManyPages()
        : std::runtime_error("the list is longer than the pages read for it") {}
};

// Pages 1, 2, ... of `fetch(page)`, a task of that page's rows. `fetch` is kept by value and
// must capture nothing that may go away while the reading runs.
template <typename T, typename Fetch>
QCoro::Task<QList<T>> read(qint64 pageSize, Fetch fetch) {
    QList<T> rows;
    QList<T> previous;
    for (qint64 page = 1; page <= maxPages; ++page) {
        QList<T> pageRows = co_await fetch(page);
        if (pageRows.isEmpty() || (page > 1 && pageRows == previous))
            co_return rows;
        rows.append(pageRows);
        if (pageRows.size() < pageSize)
            co_return rows;
        previous = std::move(pageRows);
    }
    throw TooManyPages();
}

} // namespace whole_pages
