#pragma once

#include "core/abstract/keyed_list_model.h"
#include "core/configs/qml/state_holder.h"
#include "cubits/add_auto_reply/add_auto_reply_state.h"

#include <QVariantMap>
#include <optional>

struct AutoReplyResponderRescuerParam;
class AddAutoReplyResponderUseCase;
class GetCategoryListUseCase;
class GetShortcutListUseCase;
class UpdateAutoReplyResponderUseCase;
class UploadImageUseCase;

// Saves a responder template: a newly picked image is uploaded first and its stored address
// goes with the template. Any 200 reply of the save is success, "Success" when it carries no
// text. Templates bound to no real store or channel, and edits of no real template, are
// refused before anything is sent.
class AddAutoReplyCubit : public PELNARI_CUBIT(AddAutoReplyState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AddAutoReplyCubit, AddAutoReplyState)
    Q_PROPERTY(KeyedListModelBase* shortcuts READ shortcutModel CONSTANT)
    Q_PROPERTY(KeyedListModelBase* categories READ categoryModel CONSTANT)
public:
    struct UseCases {
        AddAutoReplyResponderUseCase& add;
        UpdateAutoReplyResponderUseCase& update;
        UploadImageUseCase& upload;
        GetCategoryListUseCase& categories;
        GetShortcutListUseCase& shortcuts;
    };

    explicit AddAutoReplyCubit(QObject* parent = nullptr);
    explicit AddAutoReplyCubit(UseCases useCases, QObject* parent = nullptr);

    KeyedListModelBase* shortcutModel() { return &m_shortcuts; }
    KeyedListModelBase* categoryModel() { return &m_categories; }

    // The save of both forms. `imagePath` is the picked file, none when nothing was picked;
    // it is uploaded only when `newImage` is set.
    void uploadImage(const std::optional<QString>& imagePath,
                     const AutoReplyResponderRescuerParam& param, bool newImage, bool edit);
    // The same from QML: the form's fields by the request's member names (id, channelId,
    // storeId, maxResponseTime, frequencyPeriod, content, image, shareTo as 0 only me, 1 all,
    // 2 group, groupId, agentId, typeReply); an empty path for no picked file.
    Q_INVOKABLE void save(const QVariantMap& form, const QString& imagePath, bool newImage,
                          bool edit);
    void addAutoReply(const AutoReplyResponderRescuerParam& param);
    void updateAutoReply(const AutoReplyResponderRescuerParam& param);
    Q_INVOKABLE void getShortcutData(qint64 categoryId, const QString& search);
    Q_INVOKABLE void getCategoryData();

    static AutoReplyResponderRescuerParam paramOf(const QVariantMap& form);

private:
    void saveTemplate(const AutoReplyResponderRescuerParam& param, bool edit);
    bool refused(const AutoReplyResponderRescuerParam& param, bool edit);
    // A failed state, and the error toast with its text.
    void fail(const QString& text);

    UseCases m_useCases;
    RequestLane m_saves;
    RequestLane m_lookups;
    KeyedListModel<ShortcutEntity, qint64> m_shortcuts;
    KeyedListModel<CategoryEntity, qint64> m_categories;
};
