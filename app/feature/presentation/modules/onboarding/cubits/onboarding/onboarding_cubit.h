#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/edit_profile/edit_profile_cubit.h"
#include "cubits/onboarding/onboarding_state.h"
#include "feature/domain/entities/user/user_entity.h"

#include <QPointer>
#include <optional>

class AccountHelper;

// The desktop set-up wizard of a new tenant's user: after the introduction, personal
// information (saved before the wizard moves on), the channel, quick-reply and auto-reply
// steps, then the home frame. "Finished" is only the header's last title.
class OnboardingCubit : public PELNARI_CUBIT(OnboardingState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(OnboardingCubit, OnboardingState)
    // The page's profile holder, which saves the personal-information step.
    Q_PROPERTY(EditProfileCubit* profile READ profile WRITE setProfile NOTIFY profileChanged)
public:
    static constexpr int maxNameLength = 30;
    static constexpr int lastStep = 3;

    explicit OnboardingCubit(QObject* parent = nullptr);
    OnboardingCubit(AccountHelper& account, QObject* parent = nullptr);

    EditProfileCubit* profile() const { return m_profile; }
    void setProfile(EditProfileCubit* profile);

    // The cached user becomes the one being edited.
    Q_INVOKABLE void getUser();
    // Leaves the introduction for the wizard, for good.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    // Phones: the profile page saved itself; the set-up goes on to the channel step.
    Q_INVOKABLE void profileSaved();
    // Phones: back from the profile step to the slides.
    Q_INVOKABLE void showIntroduction();
    Q_INVOKABLE void nameChanged(const QString& name);
    // A picked local file, or "" when the picture is removed.
    Q_INVOKABLE void imageChanged(const QString& file);

signals:
    void profileChanged();

private:
    void saveProfile();
    void followProfile();
    void publish(OnboardingState next);
    QString shownPicture() const;

    AccountHelper& m_account;
    QPointer<EditProfileCubit> m_profile;
    std::optional<UserEntity> m_user;
    std::optional<QString> m_editedName;
    std::optional<QString> m_pickedImage;
};
