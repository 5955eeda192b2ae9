/*
 * Asynchronous interface for quick replies and shortcuts. Adding and editing give back an entity,
 * deleting only a text.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

struct QuickReplyEntity;
struct QuickReplyListParam;
struct QuickReplyParam;
struct ShortcutEntity;
struct ShortcutListParam;

// Quick-reply templates and their shortcuts.
class QuickReplyRepository {
public:
    virtual ~QuickReplyRepository() = default;

    virtual QCoro::Task<QuickReplyEntity> addQuickReply(const QuickReplyParam& param) = 0;
    // Takes the whole entity, not an id, so the caller needs one at hand.
    virtual QCoro::Task<QString> deleteQuickReply(const QuickReplyEntity& quickReply) = 0;
    virtual QCoro::Task<QuickReplyEntity> editQuickReply(const QuickReplyParam& param) = 0;
    virtual QCoro::Task<QList<QuickReplyEntity>>
    getQuickReplyListByCategory(const QuickReplyListParam& param) = 0;
    // Shortcuts are only read here, with a parameter and entity of their own.
    virtual QCoro::Task<QList<ShortcutEntity>> getShortcutList(const ShortcutListParam& param) = 0;
};
