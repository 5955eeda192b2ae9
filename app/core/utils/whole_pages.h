#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QtGlobal>
#include <utility>

// Reads a whole numbered list, page after page, for holders that need every row before they
// show any. The reading ends at the first page that is empty or shorter than `pageSize` (the
// last one), at a page equal to the one before (a backend that ignores the page number) and
// after `maxPages` pages, so no backend keeps it going for ever.
namespace whole_pages {

inline constexpr qint64 maxPages = 100;

// Pages 1, 2, ... of `fetch(page)`, a task of that page's rows. `fetch` is kept by value and
// must capture nothing that may go away while the reading runs.
template <typename T, typename Fetch>
QCoro::Task<QList<T>> read(qint64 pageSize, Fetch fetch) {
    QList<T> rows;
    QList<T> previous;
    for (qint64 page = 1; page <= maxPages; ++page) {
        QList<T> pageRows = co_await fetch(page);
        if (pageRows.isEmpty() || (page > 1 && pageRows == previous))
            break;
        rows.append(pageRows);
        if (pageRows.size() < pageSize)
            break;
        previous = std::move(pageRows);
    }
    co_return rows;
}

} // namespace whole_pages
