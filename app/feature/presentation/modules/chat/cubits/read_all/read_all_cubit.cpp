#include "cubits/read_all/read_all_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/usecases/chat/read_chats_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <QPointer>
#include <algorithm>

namespace {

QCoro::Task<ActionOutcome<QString>> sendReadMark(ReadChatsUseCase& readChats, ReadChatParam param) {
    const bool invented = std::any_of(param.buyerIds.cbegin(), param.buyerIds.cend(),
                                      [](qint64 id) { return id <= 0; });
    if (invented)
        return refusedAction<QString>();
    return attempt(readChats.invoke(param));
}

QString successText(const ReadChatParam& param) {
    const AppLocalizations* texts = screen_texts::current();
    if (!texts)
        return screen_texts::successWithoutScreen();
    return param.buyerIds.isEmpty() ? texts->text("read_all_success")
                                    : texts->text("read_selected_success");
}

QString failedText() {
    const AppLocalizations* texts = screen_texts::current();
    return texts ? texts->text("read_chat_failed") : screen_texts::failedWithoutScreen();
}

} // namespace

ReadAllCubit::ReadAllCubit(QObject* parent)
    : ReadAllCubit(di().get<ReadChatsUseCase>(), parent) {}

ReadAllCubit::ReadAllCubit(ReadChatsUseCase& readChats, QObject* parent)
    : Cubit(ReadAllState{}, parent)
    , m_readChats(readChats) {}

QCoro::Task<> ReadAllCubit::readChat(ReadChatParam param) {
    QPointer<ReadAllCubit> self(this);
    emitState({ReadAllState::loading, {}, {}});
    QCoro::Task<ActionOutcome<QString>> work = sendReadMark(m_readChats, param);
    const ActionOutcome<QString> outcome = co_await std::move(work);
    if (!self)
        co_return;
    ReadAllState next =
        outcome.failure
            ? ReadAllState{ReadAllState::failed, {}, outcome.failure->messageOr(failedText())}
            : ReadAllState{ReadAllState::success, param.buyerIds, successText(param)};
    // The toast first: the answer closes the dialog that shows it.
    emitEffect(outcome.failure ? Effect::toastError(next.message)
                               : Effect::toastSuccess(next.message));
    emitState(std::move(next));
}

void ReadAllCubit::readSelection(const SelectionBuyerState& selection) {
    runDetached(readChat(ReadChatParam::fromSelection(selection.buyerIds)));
}
