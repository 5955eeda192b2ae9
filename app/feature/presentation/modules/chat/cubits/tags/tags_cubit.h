#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/tags/tags_state.h"

#include <QCoro/QCoroTask>

class GetTagListUseCase;

// The tag list of the tag panel, 25 a page as the user scrolls. The next page is the one that
// holds the first tag not shown yet, so a call after the last page asks for it again and tags
// added meanwhile still arrive; tags already shown are not added twice. A reset or a newer call
// drops the reply of an older one.
class TagsCubit : public PELNARI_CUBIT(TagsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(TagsCubit, TagsState)
public:
    static constexpr qint64 pageSize = 25;

    explicit TagsCubit(QObject* parent = nullptr);
    explicit TagsCubit(GetTagListUseCase& tagList, QObject* parent = nullptr);

    // Never fails: a failed page leaves the list as it was.
    QCoro::Task<> getTags(bool isReset = false);
    Q_INVOKABLE void reload() { start(true); }
    Q_INVOKABLE void loadNextPage() { start(false); }

private:
    void start(bool isReset);

    GetTagListUseCase& m_tagList;
};
