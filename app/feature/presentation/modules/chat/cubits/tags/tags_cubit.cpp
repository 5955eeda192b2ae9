#include "cubits/tags/tags_cubit.h"

#include "core/utils/detached_task.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/inbox_action/screen_texts.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "injection/service_locator.h"

TagsCubit::TagsCubit(QObject* parent)
    : TagsCubit(di().get<GetTagListUseCase>(), parent) {}

TagsCubit::TagsCubit(GetTagListUseCase& tagList, QObject* parent)
    : Cubit(TagsState{}, parent)
    , m_tagList(tagList) {}

QCoro::Task<> TagsCubit::getTags(bool isReset) {
    if (isReset)
        emitState(TagsState{});
    const RequestTicket ticket = takeTicket(m_requests);
    const qint64 page = state().isLastPage ? state().page : state().page + 1;
    QCoro::Task<ActionOutcome<QList<TagEntity>>> work =
        attempt(m_tagList.invoke(TagsParam{page, pageSize}));
    const ActionOutcome<QList<TagEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent() || !outcome.value)
        co_return;
    TagsState next = state();
    next.page = page;
    next.tags.append(*outcome.value);
    next.isLastPage = outcome.value->isEmpty();
    next.time = screen_texts::publicationTime(state().time);
    emitState(std::move(next));
}

void TagsCubit::start(bool isReset) {
    runDetached(getTags(isReset));
}
