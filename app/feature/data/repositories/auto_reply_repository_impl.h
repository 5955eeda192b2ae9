/*
 * Declares the AutoReplyRepository implementation that works on the remote data source alone, with
 * nothing cached between calls.
 */
#pragma once

#include "feature/domain/repositories/auto_reply_repository.h"

/* A forward declaration is enough, as the class holds only a reference; the source file includes
   the full type to call it. */
class RemoteDataSource;

class AutoReplyRepositoryImpl : public AutoReplyRepository {
public:
    explicit AutoReplyRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QString> addAutoReply(const AutoReplyResponderRescuerParam& param) override;
    QCoro::Task<QString> changeStatusAutoReplyById(const AutoReplyStatusParam& param) override;
    QCoro::Task<QString> deleteAutoReplyById(const AutoReplyStatusParam& param) override;
    QCoro::Task<QString> deleteMultiAutoReply(const MultiAutoReplyDeletedParam& param) override;
    QCoro::Task<QList<AutoReplyEntity>>
    getAutoReplyByTypeReply(const AutoReplyListParam& param) override;
    QCoro::Task<QString> updateAutoReply(const AutoReplyResponderRescuerParam& param) override;

private:
    RemoteDataSource& m_remote;
};
