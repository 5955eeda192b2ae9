#include "cubits/shortcuts/shortcuts_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

ShortcutsCubit::ShortcutsCubit(QObject* parent)
    : ShortcutsCubit(di().get<GetShortcutListUseCase>(), parent) {}

ShortcutsCubit::ShortcutsCubit(GetShortcutListUseCase& shortcuts, QObject* parent)
    : Cubit(ShortcutsState{}, parent)
    , m_shortcuts(shortcuts) {}

QCoro::Task<> ShortcutsCubit::getShortcutData(qint64 categoryId, QString search) {
    emitState({DataStatusEnum::loading, {}, {}});
    const RequestTicket ticket = takeTicket(m_requests);
    ShortcutListParam param;
    param.categoryId = categoryId;
    param.search = std::move(search);
    QCoro::Task<ActionOutcome<QList<ShortcutEntity>>> work = attempt(m_shortcuts.invoke(param));
    ActionOutcome<QList<ShortcutEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    if (outcome.value)
        emitState({DataStatusEnum::loaded, std::move(*outcome.value), {}});
    else
        emitState(
            {DataStatusEnum::failed, {}, outcome.failure->messageOr(qtTrId("error_unknown"))});
}

void ShortcutsCubit::load(qint64 categoryId, const QString& search) {
    runDetached(getShortcutData(categoryId, search));
}
