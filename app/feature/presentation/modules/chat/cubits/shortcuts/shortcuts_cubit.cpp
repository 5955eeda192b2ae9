/*
 * Runs one shortcut query per call and publishes its result. load starts getShortcutData detached,
 * which publishes loading, fills the parameter and waits on m_requests for the list or the
 * failure.
 */
#include "cubits/shortcuts/shortcuts_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

ShortcutsCubit::ShortcutsCubit(QObject* parent)
    : ShortcutsCubit(di().get<GetShortcutListUseCase>(), parent) {}

ShortcutsCubit::ShortcutsCubit(GetShortcutListUseCase& shortcuts, QObject* parent)
    : Cubit(ShortcutsState{}, parent)
    , m_shortcuts(shortcuts) {}

// search is taken by value because the coroutine can outlive load's caller, whose string is only
// borrowed.
QCoro::Task<> ShortcutsCubit::getShortcutData(qint64 categoryId, QString search) {
    // The previous matches are cleared here, so a failed query leaves an empty list with its text,
    // not the old matches.
    emitState({DataStatusEnum::loading, {}, {}});
    ShortcutListParam param;
    param.categoryId = categoryId;
    param.search = std::move(search);
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_shortcuts, std::move(param)),
        [this](QList<ShortcutEntity> shortcuts) {
            emitState({DataStatusEnum::loaded, std::move(shortcuts), {}});
        },
        [this](const RequestFailure& failure) {
            emitState(
                {DataStatusEnum::failed, {}, failure.serverMessageOr(qtTrId("error_unknown"))});
        });
}

void ShortcutsCubit::load(qint64 categoryId, const QString& search) {
    runDetached(getShortcutData(categoryId, search));
}
