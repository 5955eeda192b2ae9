#include "cubits/read_all/read_all_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/message/read_chat_param.h"
#include "feature/domain/usecases/chat/read_chats_use_case.h"
#include "injection/service_locator.h"
#include "l10n/app_localizations.h"

#include <algorithm>

namespace {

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
    emitState({ReadAllState::loading, {}, {}});
    // The toast first: the answer closes the dialog that shows it.
    const auto failed = [this](const RequestFailure& failure) {
        const QString text = failure.serverMessageOr(failedText());
        emitEffect(Effect::toastError(text));
        emitState({ReadAllState::failed, {}, text});
    };
    // An id the server never gave would mark a made-up conversation: nothing is sent.
    const bool invented = std::any_of(param.buyerIds.cbegin(), param.buyerIds.cend(),
                                      [](qint64 id) { return id <= 0; });
    if (invented) {
        failed(RequestFailure{});
        co_return;
    }
    co_await awaitedRequest(
        *this, m_reads[param.buyerIds], invokeKeeping(m_readChats, param),
        [this, param](const QString&) {
            const QString text = successText(param);
            emitEffect(Effect::toastSuccess(text));
            emitState({ReadAllState::success, param.buyerIds, text});
        },
        failed);
}

void ReadAllCubit::readSelection(const SelectionBuyerState& selection) {
    runDetached(readChat(ReadChatParam::fromSelection(selection.buyerIds)));
}
