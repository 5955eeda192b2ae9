#include "cubits/views_main/views_main_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/view/view_texts.h"
#include "feature/domain/usecases/chat/view_chat_use_case.h"
#include "injection/service_locator.h"

ViewsMainCubit::ViewsMainCubit(QObject* parent)
    : ViewsMainCubit(di().get<ViewChatUseCase>(), parent) {}

ViewsMainCubit::ViewsMainCubit(ViewChatUseCase& viewChat, QObject* parent)
    : Cubit(ViewsMainState{}, parent)
    , m_viewChat(viewChat) {}

QCoro::Task<> ViewsMainCubit::viewsDataChat() {
    emitState({ViewsMainState::loading, std::nullopt, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    QCoro::Task<ActionOutcome<ChatViewEntity>> work = attempt(m_viewChat.invoke());
    const ActionOutcome<ChatViewEntity> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.failure)
        emitState({ViewsMainState::failed, std::nullopt, viewFailedText(*outcome.failure)});
    else
        emitState({ViewsMainState::hasData, outcome.value, {}});
}

void ViewsMainCubit::load() {
    runDetached(viewsDataChat());
}
