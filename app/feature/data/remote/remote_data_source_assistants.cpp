// The AI chat assistant, quick replies with their categories, and auto replies.
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "feature/domain/entities/auto_reply/auto_reply_list_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/auto_reply/auto_reply_status_param.h"
#include "feature/domain/entities/auto_reply/multi_auto_reply_deleted_param.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/category_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_list_param.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"

using namespace Qt::Literals::StringLiterals;
namespace reply = remote_reply;

namespace {

// The preview chat's messages; a reply without any gives none.
QList<AIMessageEntity> previewMessagesIn(const QJsonObject& body) {
    // QJsonObject::value gives an undefined value for a missing key instead of failing, so toList
    // receives undefined for {"data":{}} and turns it into an empty list.
    return AIMessageEntity::toList(reply::dataObject(body).value("messages"_L1));
}

} // namespace

// The list readers in this file differ just in the entity named in the template argument, which
// must match the element type of the returned QList.
QCoro::Task<QList<ChatAssistantEntity>>
RemoteDataSourceImpl::getChatAssistants(const ChatAssistantsParam& param) {
    return reply::read(m_api.getChatAssistants(param), &reply::dataList<ChatAssistantEntity>);
}

// Fetch, create and update read their replies with the same dataRecord instantiation, so a change
// to how ChatAssistantDetailEntity is parsed shows up in all three.
QCoro::Task<ChatAssistantDetailEntity>
RemoteDataSourceImpl::getDetailChatAssistant(qint64 templateId) {
    return reply::read(m_api.getDetailChatAssistant(templateId),
                       &reply::dataRecord<ChatAssistantDetailEntity>);
}

// The returned record is built from the backend's reply, not from the parameter, so values the
// backend fills in or alters reach the caller.
QCoro::Task<ChatAssistantDetailEntity>
RemoteDataSourceImpl::createChatAssistant(const PromptAIParam& param) {
    return reply::read(m_api.createChatAssistant(param),
                       &reply::dataRecord<ChatAssistantDetailEntity>);
}

QCoro::Task<ChatAssistantDetailEntity>
RemoteDataSourceImpl::updateChatAssistant(const PromptAIParam& param) {
    return reply::read(m_api.updateChatAssistant(param),
                       &reply::dataRecord<ChatAssistantDetailEntity>);
}

// Reads its text with messageOrEmpty, while the other deletes in this file use lenientMessage.
// Keep that difference when merging similar code.
QCoro::Task<QString> RemoteDataSourceImpl::deleteChatAssistant(const QList<qint64>& templateIds) {
    return reply::read(m_api.deleteChatAssistant(templateIds), &reply::messageOrEmpty);
}

// Needs a local reader because the messages lie under "messages" inside "data", whereas dataList
// serves replies whose list is "data" itself.
QCoro::Task<QList<AIMessageEntity>>
RemoteDataSourceImpl::sendMessageToAI(const PromptAIParam& param) {
    return reply::read(m_api.sendMessageToAI(param), &previewMessagesIn);
}

// The path goes straight to the API layer; nothing here checks that it is empty or that the file
// exists.
QCoro::Task<ChartImageEntity>
RemoteDataSourceImpl::uploadImageChartToText(const QString& imagePath) {
    return reply::read(m_api.uploadImageChartToText(imagePath),
                       &reply::dataRecord<ChartImageEntity>);
}

// An ordinary list read; the category choice travels inside the parameter, and no filtering
// happens here after the reply arrives.
QCoro::Task<QList<QuickReplyEntity>>
RemoteDataSourceImpl::getQuickReplyListByCategory(const QuickReplyListParam& param) {
    return reply::read(m_api.getQuickReplyListByCategory(param),
                       &reply::dataList<QuickReplyEntity>);
}

QCoro::Task<QList<ShortcutEntity>>
RemoteDataSourceImpl::getShortcuts(const ShortcutListParam& param) {
    return reply::read(m_api.getShortcuts(param), &reply::dataList<ShortcutEntity>);
}

// Adding and editing both answer with the quick reply from the reply body, so use the returned
// record instead of the values that were sent.
QCoro::Task<QuickReplyEntity> RemoteDataSourceImpl::addQuickReply(const QuickReplyParam& param) {
    return reply::read(m_api.addQuickReply(param), &reply::dataRecord<QuickReplyEntity>);
}

QCoro::Task<QuickReplyEntity> RemoteDataSourceImpl::editQuickReply(const QuickReplyParam& param) {
    return reply::read(m_api.editQuickReply(param), &reply::dataRecord<QuickReplyEntity>);
}

// Hands the whole entity to the API call, which picks what the request needs from it; the result
// is text, so the caller removes its own copy.
QCoro::Task<QString> RemoteDataSourceImpl::deleteQuickReply(const QuickReplyEntity& quickReply) {
    return reply::read(m_api.deleteQuickReply(quickReply), &reply::lenientMessage);
}

QCoro::Task<QList<CategoryEntity>>
RemoteDataSourceImpl::getCategoryList(const CategoryListParam& param) {
    return reply::read(m_api.getCategoryList(param), &reply::dataList<CategoryEntity>);
}

// Follows addQuickReply: the category comes back from the reply, and editCategory reads its reply
// the same way.
QCoro::Task<CategoryEntity> RemoteDataSourceImpl::addCategory(const CategoryParam& param) {
    return reply::read(m_api.addCategory(param), &reply::dataRecord<CategoryEntity>);
}

QCoro::Task<CategoryEntity> RemoteDataSourceImpl::editCategory(const CategoryParam& param) {
    return reply::read(m_api.editCategory(param), &reply::dataRecord<CategoryEntity>);
}

// Gives back text just as deleteQuickReply does, and nothing here reports what became of the quick
// replies filed under the category.
QCoro::Task<QString> RemoteDataSourceImpl::deleteCategory(const CategoryEntity& category) {
    return reply::read(m_api.deleteCategory(category), &reply::lenientMessage);
}

// The one auto reply operation that yields records; the writes below yield text, so this is how to
// see their effect.
QCoro::Task<QList<AutoReplyEntity>>
RemoteDataSourceImpl::getAutoReplyByTypeReply(const AutoReplyListParam& param) {
    return reply::read(m_api.getAutoReplyByTypeReply(param), &reply::dataList<AutoReplyEntity>);
}

QCoro::Task<QString>
RemoteDataSourceImpl::addAutoReply(const AutoReplyResponderRescuerParam& param) {
    return reply::read(m_api.addAutoReply(param), &reply::lenientMessage);
}

// Same parameter type and same reader as addAutoReply, so the API method called is the sole
// difference between the two bodies.
QCoro::Task<QString>
RemoteDataSourceImpl::updateAutoReply(const AutoReplyResponderRescuerParam& param) {
    return reply::read(m_api.updateAutoReply(param), &reply::lenientMessage);
}

// The status and the target both travel in the parameter, which deleteAutoReplyById takes too;
// check the API method name when copying either body.
QCoro::Task<QString>
RemoteDataSourceImpl::changeStatusAutoReplyById(const AutoReplyStatusParam& param) {
    return reply::read(m_api.changeStatusAutoReplyById(param), &reply::lenientMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::deleteAutoReplyById(const AutoReplyStatusParam& param) {
    return reply::read(m_api.deleteAutoReplyById(param), &reply::lenientMessage);
}

// The API names this deleteMultiAutoReply, without the ById ending. One text answers for the whole
// batch, so there is no word on single entries.
QCoro::Task<QString>
RemoteDataSourceImpl::deleteMultiAutoReplyById(const MultiAutoReplyDeletedParam& param) {
    return reply::read(m_api.deleteMultiAutoReply(param), &reply::lenientMessage);
}
