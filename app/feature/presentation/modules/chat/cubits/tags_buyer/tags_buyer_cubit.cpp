/*
 * Reads the whole tag list page by page and publishes it once, together with its dropdown options.
 * load() launches getAllTags(), which emits a fresh loading state, awaits the joined pages and
 * then emits either a loaded or a failed state. Both outcomes are built from an empty state, so
 * nothing of an earlier load is carried over.
 */
#include "cubits/tags_buyer/tags_buyer_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "core/utils/whole_pages.h"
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
    // The page reader captures this pointer instead of the cubit, so reading a further page does
    // not go through `this`.
    GetTagListUseCase* tags = &m_tags;
    co_await awaitedRequest(
        *this, m_requests,
        whole_pages::read<TagEntity>(pageSize,
                                     [tags](qint64 page) {
                                         return tagsBuyerPage(*tags, TagsParam{page, pageSize});
                                     }),
        [this, chosenIds](QList<TagEntity> tags) {
            TagsBuyerState next;
            next.status = DataStatusEnum::loaded;
            next.tags = std::move(tags);
            // Built from next.tags because `tags` has just been moved from; the chosen entries in
            // turn are picked from these options, so the three steps keep this order.
            next.options = tag_options::options(next.tags);
            next.chosen = tag_options::chosen(next.options, chosenIds);
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) {
            TagsBuyerState next;
            next.status = DataStatusEnum::failed;
            next.message = failure.serverMessageOr(qtTrId("error_unknown"));
            emitState(std::move(next));
        });
}

void TagsBuyerCubit::load(const QStringList& chosenIds) {
    runDetached(getAllTags(chosenIds));
}
