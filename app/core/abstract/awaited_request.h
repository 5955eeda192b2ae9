#pragma once

#include "core/abstract/cubit_base.h"
#include "core/abstract/holder_request.h"

#include <utility>

// A holder's request for a member that its callers await (a sequence of sends, a test): the
// same reply half as Cubit::request on `lane`, and the returned task ends once that ran or the
// reply was dropped. It never fails.
template <typename T, typename OnReply, typename OnFailure>
QCoro::Task<> awaitedRequest(CubitBase& holder, RequestLane& lane, QCoro::Task<T> work,
                             OnReply onReply, OnFailure onFailure) {
    return holder_request_detail::deliver(holder.metaObject()->className(),
                                          RequestTicket(holder, lane), std::move(work),
                                          std::move(onReply), std::move(onFailure));
}
