#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/add_auto_reply/add_auto_reply_cubit.h"
#include "cubits/auto_reply_form/auto_reply_form_state.h"
#include "cubits/store_auto_reply/store_auto_reply_cubit.h"

#include <QPointer>
#include <QVariant>
#include <QVariantList>

class QNetworkAccessManager;
struct AutoReplyResponderRescuerParam;

// The add and edit form of a responder, wide or narrow. It follows its store picker's holder
// (`stores`): the wide form selects the edited responder's store again whenever the loaded
// stores hold it. A save carries every field of the edited responder that the form does not
// show, and its stored image unless the user removed or replaced it.
class AutoReplyFormCubit : public PELNARI_CUBIT(AutoReplyFormState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(AutoReplyFormCubit, AutoReplyFormState)
    // The narrow form: a new responder is shared with all, the message has no length check on
    // save, and the edited responder's store stays chosen whatever the loaded stores are.
    Q_PROPERTY(bool narrow MEMBER m_narrow)
    Q_PROPERTY(StoreAutoReplyCubit* stores READ stores WRITE setStores)
public:
    explicit AutoReplyFormCubit(QObject* parent = nullptr);
    explicit AutoReplyFormCubit(QNetworkAccessManager& network, QObject* parent = nullptr);
    ~AutoReplyFormCubit() override;

    StoreAutoReplyCubit* stores() const { return m_stores; }
    void setStores(StoreAutoReplyCubit* stores);

    // A responder to edit (an AutoReplyEntity), or null to add one; `channels` are the
    // channel picker's items ({key, label}).
    Q_INVOKABLE void open(const QVariant& responder, const QVariantList& channels);
    void open(const std::optional<AutoReplyEntity>& responder, const QVariantList& channels);

    // A picker key; the empty key is no channel or store.
    Q_INVOKABLE void setChannel(const QString& key);
    Q_INVOKABLE void setStore(const QString& key);
    // The message as the user typed it.
    Q_INVOKABLE void typed(const QString& text);
    // A quick reply's text put at the end of the message.
    Q_INVOKABLE void insertShortcut(const QString& content);
    // The message after the emoji picker put an emoji into it.
    Q_INVOKABLE void emojiInserted(const QString& text);
    // A picked file: only JPG and PNG pictures are taken, by name and by content.
    Q_INVOKABLE void pickImage(const QString& path);
    // The picked file could not be read as an image: the error toast, and no image file (an
    // earlier pick is dropped with it; a stored image stays).
    Q_INVOKABLE void imagePickFailed();
    Q_INVOKABLE void deleteImage();

    // Every check at once; true when the responder may be saved.
    Q_INVOKABLE bool validate();
    // Checks, then saves through `writer`; nothing while a save runs. True when it started.
    Q_INVOKABLE bool save(AddAutoReplyCubit* writer);
    AutoReplyResponderRescuerParam param() const;

protected:
    void onClosed() override;

private:
    void storesChanged();
    void fetchStoredImage(const QString& address);
    void dropFetchedFile();

    QNetworkAccessManager& m_network;
    QPointer<StoreAutoReplyCubit> m_stores;
    QMetaObject::Connection m_storesConnection;
    bool m_narrow = false;
    QString m_fetchedFile;
    RequestLane m_fetches;
};
