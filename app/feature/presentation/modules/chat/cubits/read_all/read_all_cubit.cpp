#include "cubits/read_all/read_all_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/read_back.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/usecases/chat/get_conversation_list_use_case.h"
#include "feature/domain/usecases/chat/read_chats_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <algorithm>

namespace {

QString successText(const ReadChatParam& param) {
    const AppLocalizations* texts = screen_texts::current();
    if (!texts)
        return screen_texts::successWithoutScreen();
    return param.buyerIds.isEmpty() ? texts->text("read_all_success")
                                    : texts->text("read_selected_success");
}

// A lost answer says the change may have been saved.
QString markFailedText(const RequestFailure& failure) {
    if (failure.outcomeUnknown)
        return failure.message;
    const AppLocalizations* texts = screen_texts::current();
    return failure.serverMessageOr(texts ? texts->text("read_chat_failed")
                                         : screen_texts::failedWithoutScreen());
}

// The row's send date in milliseconds; the epoch when it has none that reads.
qint64 sentAt(const ConversationEntity& row) {
    const QDateTime date =
        QDateTime::fromString(row.sendDate.value_or(QString()), Qt::ISODateWithMs);
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

// Of the conversations marked (`marked`; empty: every unread one the list shows), those the
// server holds read, as a page of the list's query shows them: with no unread message, or, in a
// list of unread ones, missing from a page that reaches past them (the whole list, or down to
// rows sent no later). None when the page tells of none of them.
QCoro::Task<std::optional<QList<qint64>>> marksOnServer(const GetConversationListUseCase& pages,
                                                        std::optional<ReadAllCubit::Shown> list,
                                                        QList<qint64> marked) {
    // Without the list there is nothing to read again.
    if (!list)
        co_return std::nullopt;
    const ConversationListResponse page = co_await pages.invoke(list->query);
    const QList<ConversationEntity> rows = page.data.value_or(QList<ConversationEntity>());
    const bool unreadOnly = list->query.status == QStringLiteral("unread");
    const bool whole = rows.size() < list->query.pageSize;
    const auto reachesPast = [&rows, whole](const ConversationEntity& shown) {
        return whole || (!rows.isEmpty() && sentAt(rows.last()) <= sentAt(shown));
    };
    if (marked.isEmpty()) {
        for (const ConversationEntity& shown : list->rows) {
            if (shown.unreadMessageCount.value_or(0) > 0)
                marked.append(shown.buyerId);
        }
    }
    std::optional<QList<qint64>> read;
    for (const qint64 buyerId : marked) {
        const auto byId = [buyerId](const ConversationEntity& row) {
            return row.buyerId == buyerId;
        };
        const auto held = std::find_if(rows.cbegin(), rows.cend(), byId);
        const auto shown = std::find_if(list->rows.cbegin(), list->rows.cend(), byId);
        bool isRead = false;
        if (held != rows.cend())
            isRead = held->unreadMessageCount.value_or(0) == 0;
        else if (unreadOnly && shown != list->rows.cend() && reachesPast(*shown))
            isRead = true;
        else
            continue;
        if (!read)
            read.emplace();
        if (isRead)
            read->append(buyerId);
    }
    co_return read;
}

} // namespace

ReadAllCubit::ReadAllCubit(QObject* parent)
    : ReadAllCubit(di().get<ReadChatsUseCase>(), di().get<GetConversationListUseCase>(), parent) {}

ReadAllCubit::ReadAllCubit(ReadChatsUseCase& readChats, GetConversationListUseCase& pages,
                           QObject* parent)
    : Cubit(ReadAllState{}, parent)
    , m_readChats(readChats)
    , m_pages(pages) {}

QCoro::Task<> ReadAllCubit::readChat(ReadChatParam param, std::optional<Shown> list) {
    emitState({ReadAllState::loading, {}, {}, false});
    // The toast first: the answer closes the dialog that shows it.
    const auto failed = [this](const RequestFailure& failure) {
        const QString text = markFailedText(failure);
        emitEffect(Effect::toastError(text));
        emitState({ReadAllState::failed, {}, text, failure.outcomeUnknown});
    };
    // An id the server never gave would mark a made-up conversation: nothing is sent.
    const bool invented = std::any_of(param.buyerIds.cbegin(), param.buyerIds.cend(),
                                      [](qint64 id) { return id <= 0; });
    if (invented) {
        failed(RequestFailure{});
        co_return;
    }
    const auto readBack = [&pages = m_pages, list, marked = param.buyerIds] {
        return marksOnServer(pages, list, marked);
    };
    co_await awaitedRequest(
        *this, m_reads[param.buyerIds],
        read_back::write<QList<qint64>>(invokeKeeping(m_readChats, param), readBack),
        [this, param](const read_back::Outcome<QString, QList<qint64>>& outcome) {
            if (!outcome.held) {
                const QString text = successText(param);
                emitEffect(Effect::toastSuccess(text));
                emitState({ReadAllState::success, param.buyerIds, text, false});
                return;
            }
            // After a lost answer: the conversations the server holds read, with the text that
            // says the change may have been saved. None read: the rows are as the server holds
            // them, and the selection stays for another try, as after a failure.
            const QString text = outcome.lost.message;
            emitEffect(Effect::toastError(text));
            if (outcome.held->isEmpty())
                emitState({ReadAllState::failed, {}, text, true});
            else
                emitState({ReadAllState::success, *outcome.held, text, true});
        },
        failed);
}

void ReadAllCubit::readSelection(const SelectionBuyerState& selection, BuyersCubit* list) {
    std::optional<Shown> shown;
    if (list) {
        // The list's query from its first row, as many rows as it shows.
        shown.emplace();
        shown->query = list->state().param;
        shown->query.cursor = 0;
        for (const ConversationEntity& row : list->state().buyers)
            shown->rows.append(row);
        shown->query.pageSize = std::max(shown->query.pageSize, qint64(shown->rows.size()));
    }
    runDetached(readChat(ReadChatParam::fromSelection(selection.buyerIds), std::move(shown)));
}
