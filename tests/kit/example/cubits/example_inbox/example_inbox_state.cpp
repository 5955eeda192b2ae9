/*
 * Builds the next state of a paged list for each event: a copy is taken, a few fields change and
 * the original stays as it was. nextPage is set when a page starts loading and read again when it
 * arrives or fails, to tell a first page from a later one.
 */
#include "example_inbox_state.h"

#include <utility>

ExampleInboxState ExampleInboxState::loadingFirstPage(QString searchText) const {
    ExampleInboxState next = *this;
    next.status = DataStatusEnum::loading;
    // The old rows and cursor stay until the first page arrives or fails.
    next.nextPage = false;
    next.message.clear();
    next.search = std::move(searchText);
    return next;
}

ExampleInboxState ExampleInboxState::loadingNextPage() const {
    ExampleInboxState next = *this;
    next.status = DataStatusEnum::loading;
    next.nextPage = true;
    next.message.clear();
    return next;
}

ExampleInboxState ExampleInboxState::withPage(const QList<ConversationEntity>& page,
                                              std::optional<qint64> cursor) const {
    ExampleInboxState next = *this;
    if (nextPage)
        next.rows.append(page);
    else
        next.rows = page;
    next.nextCursor = cursor;
    next.status = DataStatusEnum::loaded;
    return next;
}

ExampleInboxState ExampleInboxState::failedWith(QString text) const {
    ExampleInboxState next = *this;
    next.status = DataStatusEnum::failed;
    next.message = std::move(text);
    if (!nextPage) {
        next.rows.clear();
        next.nextCursor.reset();
    }
    return next;
}

ExampleInboxState ExampleInboxState::withSelection(qint64 buyerId) const {
    ExampleInboxState next = *this;
    next.selectedBuyerId = buyerId;
    return next;
}
