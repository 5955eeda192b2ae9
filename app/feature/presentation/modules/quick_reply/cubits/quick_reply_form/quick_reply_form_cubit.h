#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/quick_reply_form/quick_reply_form_state.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"

#include <QVariant>

class AccountHelper;
class QNetworkAccessManager;
struct QuickReplyParam;

// The add and edit form of a template, in its wide or narrow look: pre-filled from the
// template, checked field by field as the user types and whole at Save, and saved through the
// page's template writer (uploading a newly picked image first). An agent who is not the
// template's author sees it read-only.
class QuickReplyFormCubit : public PELNARI_CUBIT(QuickReplyFormState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(QuickReplyFormCubit, QuickReplyFormState)
    // The narrow form trims the name, upper-cases the shortcut and sends an empty text for no
    // image; it has no content limit of its own.
    Q_PROPERTY(bool narrow MEMBER m_narrow)
public:
    explicit QuickReplyFormCubit(QObject* parent = nullptr);
    QuickReplyFormCubit(AccountHelper& account, QNetworkAccessManager& network,
                        QObject* parent = nullptr);
    ~QuickReplyFormCubit() override;

    // A template to edit (a QuickReplyEntity), or nothing to add one.
    Q_INVOKABLE void open(const QVariant& quickReply);
    void open(const std::optional<QuickReplyEntity>& quickReply);

    Q_INVOKABLE void setName(const QString& text);
    Q_INVOKABLE void setShortcut(const QString& text);
    Q_INVOKABLE void setContent(const QString& text);
    Q_INVOKABLE void setCategory(qint64 categoryId);
    Q_INVOKABLE void setShareScope(int scope);
    // A group key ("12"); anything that is no number chooses none.
    Q_INVOKABLE void setGroup(const QString& key);
    // A picked file: only JPG and PNG pictures are taken, by name and by content.
    Q_INVOKABLE void pickImage(const QString& path);
    // The picked file could not be read as an image: the error toast, and no image file.
    Q_INVOKABLE void imagePickFailed();
    Q_INVOKABLE void deleteImage();

    // Every check at once; true when the template may be saved.
    Q_INVOKABLE bool validate();
    // Checks, then saves through `writer`; nothing while a write runs or the form is
    // read-only. True when the save started.
    Q_INVOKABLE bool save(UpdateQuickReplyCubit* writer);
    QuickReplyParam param() const;

protected:
    void onClosed() override;

private:
    void fetchStoredImage(const QString& address);
    void dropFetchedFile();

    AccountHelper& m_account;
    QNetworkAccessManager& m_network;
    bool m_narrow = false;
    QString m_fetchedFile;
};
