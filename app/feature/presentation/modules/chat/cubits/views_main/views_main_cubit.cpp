/*
 * Loads the counters with a single request and publishes each stage as a ViewsMainState. load()
 * launches viewsDataChat() for callers that do not await it, such as QML.
 */
#include "cubits/views_main/views_main_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/view/view_texts.h"
#include "feature/domain/usecases/chat/view_chat_use_case.h"
#include "injection/service_locator.h"

ViewsMainCubit::ViewsMainCubit(QObject* parent)
    : ViewsMainCubit(di().get<ViewChatUseCase>(), parent) {}

ViewsMainCubit::ViewsMainCubit(ViewChatUseCase& viewChat, QObject* parent)
    : Cubit(ViewsMainState{}, parent)
    , m_viewChat(viewChat) {}

QCoro::Task<> ViewsMainCubit::viewsDataChat() {
    // Each stage replaces the whole state: the old counters vanish as soon as a load starts and do
    // not come back if it fails.
    emitState({ViewsMainState::loading, std::nullopt, {}});
    co_await awaitedRequest(
        *this, m_requests, m_viewChat.invoke(),
        [this](ChatViewEntity views) {
            emitState({ViewsMainState::hasData, std::move(views), {}});
        },
        [this](const RequestFailure& failure) {
            emitState({ViewsMainState::failed, std::nullopt, viewFailedText(failure)});
        });
}

void ViewsMainCubit::load() {
    runDetached(viewsDataChat());
}
