#include "cubits/tags_buyer/tags_buyer_cubit.h"

#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
#include "cubits/inbox_action/action_outcome.h"
#include "cubits/tags_buyer/tag_options.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "injection/service_locator.h"

#include <QCoreApplication>

namespace {

// The parameter lives in the frame for as long as the request runs.
QCoro::Task<QList<TagEntity>> tagsBuyerPage(GetTagListUseCase& tags, TagsParam param) {
    co_return co_await tags.invoke(param);
}

} // namespace

TagsBuyerCubit::TagsBuyerCubit(QObject* parent)
    : TagsBuyerCubit(di().get<GetTagListUseCase>(), parent) {}

TagsBuyerCubit::TagsBuyerCubit(GetTagListUseCase& tags, QObject* parent)
    : Cubit(TagsBuyerState{}, parent)
    , m_tags(tags) {}

QCoro::Task<> TagsBuyerCubit::getAllTags(QStringList chosenIds) {
    emitState(TagsBuyerState{});
    const RequestTicket ticket = takeTicket(m_requests);
    GetTagListUseCase* tags = &m_tags;
    QCoro::Task<ActionOutcome<QList<TagEntity>>> work =
        attempt(whole_pages::read<TagEntity>(pageSize, [tags](qint64 page) {
            return tagsBuyerPage(*tags, TagsParam{page, pageSize});
        }));
    ActionOutcome<QList<TagEntity>> outcome = co_await std::move(work);
    if (!ticket.isCurrent())
        co_return;
    TagsBuyerState next;
    if (outcome.value) {
        next.status = DataStatusEnum::loaded;
        next.tags = std::move(*outcome.value);
        next.options = tag_options::options(next.tags);
        next.chosen = tag_options::chosen(next.options, chosenIds);
    } else {
        next.status = DataStatusEnum::failed;
        next.message = outcome.failure->messageOr(qtTrId("error_unknown"));
    }
    emitState(std::move(next));
}

void TagsBuyerCubit::load(const QStringList& chosenIds) {
    runDetached(getAllTags(chosenIds));
}
