/*
 * Carries quick reply changes and lookups to the remote data source. Each method returns the
 * remote task directly instead of awaiting it, so results and failures reach the caller as the
 * data source gives them. No list is held here, so an add, edit or delete leaves nothing in this
 * class to bring up to date.
 */
#include "feature/data/repositories/quick_reply_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"

QuickReplyRepositoryImpl::QuickReplyRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QuickReplyEntity>
QuickReplyRepositoryImpl::addQuickReply(const QuickReplyParam& param) {
    return m_remote.addQuickReply(param);
}

QCoro::Task<QString>
QuickReplyRepositoryImpl::deleteQuickReply(const QuickReplyEntity& quickReply) {
    return m_remote.deleteQuickReply(quickReply);
}

QCoro::Task<QuickReplyEntity>
QuickReplyRepositoryImpl::editQuickReply(const QuickReplyParam& param) {
    return m_remote.editQuickReply(param);
}

QCoro::Task<QList<QuickReplyEntity>>
QuickReplyRepositoryImpl::getQuickReplyListByCategory(const QuickReplyListParam& param) {
    return m_remote.getQuickReplyListByCategory(param);
}

QCoro::Task<QList<ShortcutEntity>>
QuickReplyRepositoryImpl::getShortcutList(const ShortcutListParam& param) {
    // The one call here whose remote name differs from the repository's: getShortcutList ends in
    // getShortcuts.
    return m_remote.getShortcuts(param);
}
