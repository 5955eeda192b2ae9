#pragma once

#include <QList>
#include <QSet>
#include <QtGlobal>

// How every list shown page by numbered page grows. Deletes take rows out of the server's list
// as well as ours, so the server's later rows move up: the next page is found by the rows
// shown, not by the pages read, and it may hold rows already shown, which are skipped. A page
// shorter than the page size ends the list (finding pages by position trusts the page size
// anyway), and so does one that brings no row not yet shown: the server's list changed under
// us, and asking again would bring the same rows.
// A page is added to the rows as they are when it arrives, and no page is asked for while
// another is on its way; a delete that lands meanwhile asks for the page again.
namespace numbered_pages {

// The page that holds the first row not shown yet.
inline qint64 nextPage(qsizetype shown, qint64 pageSize) {
    return pageSize > 0 ? qint64(shown) / pageSize + 1 : 1;
}

// Adds the rows of `page` that `rows` does not hold yet (by `keyOf`), in the page's order.
// Whether more rows may come after them. Page 1 is added to no rows.
template <typename Rows, typename T, typename KeyOf>
bool append(Rows& rows, const QList<T>& page, qint64 pageSize, KeyOf keyOf) {
    using Key = decltype(keyOf(page.first()));
    QSet<Key> held;
    held.reserve(rows.size() + page.size());
    for (const auto& row : rows)
        held.insert(keyOf(row));
    bool added = false;
    for (const T& row : page) {
        if (held.contains(keyOf(row)))
            continue;
        held.insert(keyOf(row));
        rows.append(row);
        added = true;
    }
    return added && page.size() >= pageSize;
}

} // namespace numbered_pages
