#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/tags_buyer/tags_buyer_state.h"

#include <QCoro/QCoroTask>
#include <QStringList>

class GetTagListUseCase;

// Every buyer tag, read whole (100 a page until an empty page, at most 100 pages), for the tag
// filter dropdown. Every load starts again from loading; a newer load drops an older answer.
class TagsBuyerCubit : public PELNARI_CUBIT(TagsBuyerState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(TagsBuyerCubit, TagsBuyerState)
public:
    static constexpr qint64 pageSize = 100;

    explicit TagsBuyerCubit(QObject* parent = nullptr);
    explicit TagsBuyerCubit(GetTagListUseCase& tags, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails. `chosenIds`: the tag
    // ids chosen so far, marked in the loaded state.
    QCoro::Task<> getAllTags(QStringList chosenIds);
    Q_INVOKABLE void load(const QStringList& chosenIds);

private:
    GetTagListUseCase& m_tags;
};
