/*
 * Asynchronous interface for listing and changing agent groups, where the changing calls answer
 * with a text rather than the changed group.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct GroupEntity;
struct GroupListParam;
struct GroupParam;
struct GroupRemoveAgentParam;

// Agent groups.
class GroupRepository {
public:
    virtual ~GroupRepository() = default;

    virtual QCoro::Task<QString> addGroup(const GroupParam& param) = 0;
    virtual QCoro::Task<QString> deleteGroup(qint64 groupId) = 0;
    // The list form of deleteGroup, for several ids in one call.
    virtual QCoro::Task<QString> deleteMultipleGroup(const QList<qint64>& groupIds) = 0;
    virtual QCoro::Task<QList<GroupEntity>> getGroups(const GroupListParam& param) = 0;
    virtual QCoro::Task<QString> removeAgentFromGroup(const GroupRemoveAgentParam& param) = 0;
    // Shares its parameter type with addGroup.
    virtual QCoro::Task<QString> updateGroup(const GroupParam& param) = 0;
};
