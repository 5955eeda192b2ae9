/*
 * Carries group changes and queries to the remote data source, one call for one call. Each method
 * returns the remote task itself rather than awaiting it, so results and exceptions reach the
 * caller unaltered.
 */
#include "feature/data/repositories/agent_group_repository_impl.h"

#include "feature/data/remote/remote_data_source.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/group/group_remove_agent_param.h"

AgentGroupRepositoryImpl::AgentGroupRepositoryImpl(RemoteDataSource& remote)
    : m_remote(remote) {}

QCoro::Task<QString> AgentGroupRepositoryImpl::addGroup(const GroupParam& param) {
    return m_remote.addGroup(param);
}

QCoro::Task<QString> AgentGroupRepositoryImpl::deleteGroup(qint64 groupId) {
    return m_remote.deleteGroup(groupId);
}

// The ids go over in a single remote call, and an empty list is passed on too, since nothing here
// checks it.
QCoro::Task<QString> AgentGroupRepositoryImpl::deleteMultipleGroup(const QList<qint64>& groupIds) {
    return m_remote.deleteMultipleGroup(groupIds);
}

QCoro::Task<QList<GroupEntity>> AgentGroupRepositoryImpl::getGroups(const GroupListParam& param) {
    return m_remote.getGroups(param);
}

QCoro::Task<QString>
AgentGroupRepositoryImpl::removeAgentFromGroup(const GroupRemoveAgentParam& param) {
    return m_remote.removeAgentFromGroup(param);
}

QCoro::Task<QString> AgentGroupRepositoryImpl::updateGroup(const GroupParam& param) {
    return m_remote.updateGroup(param);
}
