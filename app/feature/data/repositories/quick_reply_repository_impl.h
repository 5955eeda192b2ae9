/*
 * Declares the quick reply repository, with changes and lookups going through one remote data
 * source. That source is borrowed by reference, so it has to be created before the repository and
 * destroyed after it.
 */
#pragma once

#include "feature/domain/repositories/quick_reply_repository.h"

class RemoteDataSource;

class QuickReplyRepositoryImpl : public QuickReplyRepository {
public:
    explicit QuickReplyRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QuickReplyEntity> addQuickReply(const QuickReplyParam& param) override;
    QCoro::Task<QString> deleteQuickReply(const QuickReplyEntity& quickReply) override;
    QCoro::Task<QuickReplyEntity> editQuickReply(const QuickReplyParam& param) override;
    QCoro::Task<QList<QuickReplyEntity>>
    getQuickReplyListByCategory(const QuickReplyListParam& param) override;
    QCoro::Task<QList<ShortcutEntity>> getShortcutList(const ShortcutListParam& param) override;

private:
    RemoteDataSource& m_remote;
};
