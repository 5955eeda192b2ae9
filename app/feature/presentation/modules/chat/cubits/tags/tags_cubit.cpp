/*
 * Fetches the tag list a page at a time and publishes it as TagsState. start() launches getTags(),
 * which works out the page from the number of tags held, awaits the request and adds the reply to
 * the state as it stands when the reply arrives.
 */
#include "cubits/tags/tags_cubit.h"

#include "core/abstract/awaited_request.h"
#include "core/abstract/numbered_pages.h"
#include "core/abstract/request_failure.h"
#include "core/utils/detached_task.h"
#include "cubits/screen_texts/screen_texts.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "injection/service_locator.h"

namespace {

qint64 tagKey(const TagEntity& tag) {
    // Tags without an id all share the key -1, so they count as one and the same tag.
    return tag.tagId.value_or(-1);
}

} // namespace

TagsCubit::TagsCubit(QObject* parent)
    : TagsCubit(di().get<GetTagListUseCase>(), parent) {}

TagsCubit::TagsCubit(GetTagListUseCase& tagList, QObject* parent)
    : Cubit(TagsState{}, parent)
    , m_tagList(tagList) {}

QCoro::Task<> TagsCubit::getTags(bool isReset) {
    // The reset has to come before the page is worked out, since the page follows from the tags
    // held: none gives page 1, 50 give page 3.
    if (isReset)
        emitState(TagsState{});
    const qint64 page = numbered_pages::nextPage(state().tags.size(), pageSize);
    co_await awaitedRequest(
        *this, m_requests, invokeKeeping(m_tagList, TagsParam{page, pageSize}),
        [this, page](const QList<TagEntity>& tags) {
            TagsState next = state();
            next.page = page;
            next.isLastPage = !numbered_pages::append(next.tags, tags, pageSize, tagKey);
            next.time = screen_texts::publicationTime(state().time);
            emitState(std::move(next));
        },
        // A failed page leaves the list as it was.
        [](const RequestFailure&) {});
}

void TagsCubit::start(bool isReset) {
    runDetached(getTags(isReset));
}
