/*
 * Passes auto-reply requests to the remote data source and hands its tasks straight back. No
 * method awaits anything here, so a failed task surfaces where the caller awaits it, and the
 * result arrives unchanged.
 */
#include "feature/data/repositories/auto_reply_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"

AutoReplyRepositoryImpl::AutoReplyRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QString>
AutoReplyRepositoryImpl::addAutoReply(const AutoReplyResponderRescuerParam& param) {
    return m_remote.addAutoReply(param);
}

QCoro::Task<QString>
AutoReplyRepositoryImpl::changeStatusAutoReplyById(const AutoReplyStatusParam& param) {
    return m_remote.changeStatusAutoReplyById(param);
}

// Takes the same parameter type as changeStatusAutoReplyById; the remote method called is all that
// sets a delete apart from a status change here.
QCoro::Task<QString>
AutoReplyRepositoryImpl::deleteAutoReplyById(const AutoReplyStatusParam& param) {
    return m_remote.deleteAutoReplyById(param);
}

// The remote counterpart carries ById in its name; the batch goes out as one call, not one per
// entry.
QCoro::Task<QString>
AutoReplyRepositoryImpl::deleteMultiAutoReply(const MultiAutoReplyDeletedParam& param) {
    return m_remote.deleteMultiAutoReplyById(param);
}

QCoro::Task<QList<AutoReplyEntity>>
AutoReplyRepositoryImpl::getAutoReplyByTypeReply(const AutoReplyListParam& param) {
    return m_remote.getAutoReplyByTypeReply(param);
}

QCoro::Task<QString>
AutoReplyRepositoryImpl::updateAutoReply(const AutoReplyResponderRescuerParam& param) {
    return m_remote.updateAutoReply(param);
}
