/*
 * Asynchronous interface for listing and changing responder templates. The listing gives entities,
 * while the changing calls answer with a text only, so a caller that needs the new state has to
 * list again.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct AutoReplyEntity;
struct AutoReplyListParam;
struct AutoReplyResponderRescuerParam;
struct AutoReplyStatusParam;
struct MultiAutoReplyDeletedParam;

// Automatic responder templates.
class AutoReplyRepository {
public:
    virtual ~AutoReplyRepository() = default;

    virtual QCoro::Task<QString> addAutoReply(const AutoReplyResponderRescuerParam& param) = 0;
    virtual QCoro::Task<QString> changeStatusAutoReplyById(const AutoReplyStatusParam& param) = 0;
    virtual QCoro::Task<QString> deleteAutoReplyById(const AutoReplyStatusParam& param) = 0;
    virtual QCoro::Task<QString> deleteMultiAutoReply(const MultiAutoReplyDeletedParam& param) = 0;
    virtual QCoro::Task<QList<AutoReplyEntity>>
    getAutoReplyByTypeReply(const AutoReplyListParam& param) = 0;
    // Shares its parameter type with addAutoReply, so the same data can serve both.
    virtual QCoro::Task<QString> updateAutoReply(const AutoReplyResponderRescuerParam& param) = 0;
};
