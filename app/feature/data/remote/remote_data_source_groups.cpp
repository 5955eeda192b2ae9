// Groups; files, versions and features.
#include "core/utils/json_reader.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source_impl.h"
#include "feature/data/remote/remote_reply.h"
#include "feature/domain/entities/feature_flag/feature_flag_entity.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/group/group_list_param.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/group/group_remove_agent_param.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/entities/version/app_version_entity.h"

using namespace Qt::Literals::StringLiterals;
namespace reply = remote_reply;

namespace {

// The URL under which the backend keeps the uploaded image.
QString uploadedImageUrlIn(const QJsonObject& body) {
    // Here "data" is the text itself, not an object: {"data": "a.png"} gives "a.png". The second
    // argument names the field in the error when the value is not a text.
    return json::toString(body.value("data"_L1), "data"_L1);
}

} // namespace

QCoro::Task<QList<GroupEntity>> RemoteDataSourceImpl::getGroups(const GroupListParam& param) {
    return reply::read(m_api.getGroups(param), &reply::dataList<GroupEntity>);
}

// The lenient reader keeps a finished change from failing over its message: null gives the empty
// text and a number its text form.
QCoro::Task<QString> RemoteDataSourceImpl::addGroup(const GroupParam& param) {
    return reply::read(m_api.addGroup(param), &reply::lenientMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::updateGroup(const GroupParam& param) {
    return reply::read(m_api.updateGroup(param), &reply::lenientMessage);
}

QCoro::Task<QString> RemoteDataSourceImpl::deleteGroup(qint64 groupId) {
    return reply::read(m_api.deleteGroup(groupId), &reply::lenientMessage);
}

// The ids go into one client call with one reply, so the result carries a single message and not
// an outcome per id.
QCoro::Task<QString> RemoteDataSourceImpl::deleteMultipleGroup(const QList<qint64>& groupIds) {
    return reply::read(m_api.deleteMultipleGroup(groupIds), &reply::lenientMessage);
}

QCoro::Task<QString>
RemoteDataSourceImpl::removeAgentFromGroup(const GroupRemoveAgentParam& param) {
    return reply::read(m_api.removeAgentFromGroup(param), &reply::lenientMessage);
}

// Only the file path of param is used. The reply needs the local reader because "data" holds a
// text, which dataRecord would reject.
QCoro::Task<QString> RemoteDataSourceImpl::uploadImage(const UploadImageParam& param) {
    return reply::read(m_api.uploadImage(param.filePath), &uploadedImageUrlIn);
}

QCoro::Task<QList<AppVersionEntity>> RemoteDataSourceImpl::getVersionList() {
    return reply::read(m_api.getVersionList(), &reply::dataList<AppVersionEntity>);
}

// An absent "data" is a failure and not a set of defaults, since dataRecord needs an object before
// it calls fromJson.
QCoro::Task<FeatureFlagEntity> RemoteDataSourceImpl::getFeatureFlag() {
    return reply::read(m_api.getFeatureFlag(), &reply::dataRecord<FeatureFlagEntity>);
}
