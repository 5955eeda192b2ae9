// Tags, saved views and buyers.
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
#include "feature/domain/entities/profile/buyer_profile_entity.h"
#include "feature/domain/entities/profile/profile_param.h"
#include "feature/domain/entities/tag/create_tag_param.h"
#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tag_response_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/entities/view/view_item_entity.h"
#include "feature/domain/entities/view/view_list_param.h"

namespace reply = remote_reply;

QCoro::Task<QList<TagEntity>> RemoteDataSourceImpl::getTags(const TagsParam& param) {
    return reply::read(m_api.getTags(param), &reply::dataList<TagEntity>);
}

// The message is mandatory here, so a reply such as {"data": {}} throws a JsonTypeError after the
// endpoint call has already succeeded; that error does not prove that no tag was added.
QCoro::Task<QString> RemoteDataSourceImpl::addTag(const CreateTagParam& param) {
    return reply::read(m_api.addTag(param), &reply::requiredMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::editTag(const CreateTagParam& param) {
    return reply::read(m_api.editTag(param), &reply::requiredMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::deleteTag(qint64 tagId) {
    return reply::read(m_api.deleteTag(tagId), &reply::requiredMessage);
}

QCoro::Task<QList<ViewItemEntity>> RemoteDataSourceImpl::getMyViews(const ViewListParam& param) {
    return reply::read(m_api.getMyViews(param), &reply::dataList<ViewItemEntity>);
}

// A missing message counts as success with an empty text, but a message of another type, such as
// the number 5, still throws; lenientMessage would turn it into "5".
QCoro::Task<QString> RemoteDataSourceImpl::addMyView(const ViewItemEntity& view) {
    return reply::read(m_api.addMyView(view), &reply::messageOrEmpty);
}

QCoro::Task<QString> RemoteDataSourceImpl::updateMyView(const ViewItemEntity& view) {
    return reply::read(m_api.updateMyView(view), &reply::messageOrEmpty);
}

// The client calls this operation deleteMyView. The reply is read as for addMyView, so a deletion
// without a message completes with an empty text.
QCoro::Task<QString> RemoteDataSourceImpl::deleteView(qint64 viewId) {
    return reply::read(m_api.deleteMyView(viewId), &reply::messageOrEmpty);
}

QCoro::Task<BuyerProfileEntity> RemoteDataSourceImpl::getProfile(qint64 buyerId) {
    return reply::read(m_api.getProfile(buyerId), &reply::dataRecord<BuyerProfileEntity>);
}

// Takes a ProfileParam and reads a TagResponseEntity from the "data" object, so a reply with only
// a message fails here, while editTag would accept it.
QCoro::Task<TagResponseEntity> RemoteDataSourceImpl::updateTag(const ProfileParam& param) {
    return reply::read(m_api.updateTag(param), &reply::dataRecord<TagResponseEntity>);
}
