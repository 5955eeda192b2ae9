#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <stdexcept>
#include <utility>

// A list a screen needs whole (every group, every agent, every store) is read page after page.
// The read ends at a page that is empty, shorter than the page size, or the same as the one
// before (a backend that ignores the page number); a backend that keeps sending new full pages
// is given up after `maxPages` pages, which fails the read.
struct AllPagesTooLong : std::runtime_error {
    AllPagesTooLong()
        : std::runtime_error("the backend kept sending full pages") {}
};

namespace all_pages {

inline constexpr qint64 maxPages = 100;

// Pages 1, 2, ... of `fetch(page)`, each asked for `pageSize` rows. A failed page fails the
// read: no partial list. `fetch` is kept by value and must capture nothing that may go away.
template <typename T, typename Fetch>
QCoro::Task<QList<T>> read(qint64 pageSize, Fetch fetch) {
    QList<T> rows;
    QList<T> previous;
    for (qint64 page = 1; page <= maxPages; ++page) {
        QList<T> pageRows = co_await fetch(page);
        if (pageRows.isEmpty() || (page > 1 && pageRows == previous))
            co_return rows;
        const bool shortPage = pageRows.size() < pageSize;
        rows.append(pageRows);
        if (shortPage)
            co_return rows;
        previous = std::move(pageRows);
    }
    throw AllPagesTooLong();
}

} // namespace all_pages
