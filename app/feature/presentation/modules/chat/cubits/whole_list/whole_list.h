#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <stdexcept>
#include <utility>

// A list that a holder needs whole is read page after page until a page comes back empty. A
// backend that never sends an empty page would keep the read going for ever, so it stops with
// this error after `maxPages` pages.
struct WholeListTooLong : std::runtime_error {
    WholeListTooLong()
        : std::runtime_error("the backend kept sending pages") {}
};

namespace whole_list {

inline constexpr qint64 maxPages = 100;

// Pages 1, 2, ... of `fetch(page)` (a task of the page's rows) until one is empty. Never touches
// a holder: `fetch` is kept by value and must capture nothing that may go away.
template <typename T, typename Fetch>
QCoro::Task<QList<T>> read(Fetch fetch) {
    QList<T> rows;
    for (qint64 page = 1; page <= maxPages; ++page) {
        QList<T> pageRows = co_await fetch(page);
        if (pageRows.isEmpty())
            co_return rows;
        rows.append(std::move(pageRows));
    }
    throw WholeListTooLong();
}

} // namespace whole_list
