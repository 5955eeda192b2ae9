#include "cubits/unread_count/unread_count_cubit.h"

#include "feature/domain/usecases/chat/get_unread_count_use_case.h"
#include "feature/domain/usecases/chat/read_message_use_case.h"
#include "injection/service_locator.h"

UnreadCountCubit::UnreadCountCubit(QObject* parent)
    : UnreadCountCubit(di().get<GetUnreadCountUseCase>(), di().get<ReadMessageUseCase>(), parent) {}

UnreadCountCubit::UnreadCountCubit(GetUnreadCountUseCase& count, ReadMessageUseCase& read,
                                   QObject* parent)
    : Cubit(UnreadCountState{}, parent)
    , m_count(count)
    , m_read(read) {}

void UnreadCountCubit::getUnreadCountMessage() {
    emitState(state().with(DataStatusEnum::loading));
    request(
        m_counts, m_count.invoke(),
        [this](std::optional<qint64> total) {
            emitState(UnreadCountState{total.value_or(0), DataStatusEnum::loaded});
        },
        [this](const RequestFailure&) { emitState(state().with(DataStatusEnum::failed)); });
}

void UnreadCountCubit::updateUnreadCount(qint64 total) {
    emitState(UnreadCountState{total, state().status});
}

void UnreadCountCubit::readMessage(qint64 buyerId) {
    request(
        m_reads, m_read.invoke(buyerId), [](const QString&) {},
        [this](const RequestFailure&) { emitState(state().with(DataStatusEnum::failed)); });
}
