/*
 * Declares a GroupRepository whose calls all go to one borrowed remote data source.
 */
#pragma once

#include "feature/domain/repositories/group_repository.h"

class RemoteDataSource;

class AgentGroupRepositoryImpl : public GroupRepository {
public:
    explicit AgentGroupRepositoryImpl(RemoteDataSource& remote);

    QCoro::Task<QString> addGroup(const GroupParam& param) override;
    QCoro::Task<QString> deleteGroup(qint64 groupId) override;
    QCoro::Task<QString> deleteMultipleGroup(const QList<qint64>& groupIds) override;
    QCoro::Task<QList<GroupEntity>> getGroups(const GroupListParam& param) override;
    QCoro::Task<QString> removeAgentFromGroup(const GroupRemoveAgentParam& param) override;
    QCoro::Task<QString> updateGroup(const GroupParam& param) override;

private:
    /* A reference, so the object it names must outlive this repository; nothing here creates or
       destroys it. */
    RemoteDataSource& m_remote;
};
