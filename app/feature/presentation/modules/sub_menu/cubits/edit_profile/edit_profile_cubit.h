#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/edit_profile/edit_profile_state.h"
#include "feature/domain/entities/user/user_entity.h"

#include <optional>

class AccountHelper;
class StoreUserUseCase;
class UpdateProfileUseCase;
class UploadImageUseCase;
class VerifyUserUseCase;

// Saves the signed-in user's name and picture: a picked image is uploaded first and its
// address becomes the picture. With `verifyAgain` the user is then fetched again and stored
// as the cached user; a failure there is reported and the save still counts.
class EditProfileCubit : public PELNARI_CUBIT(EditProfileState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(EditProfileCubit, EditProfileState)
    // The success toast of a save that went through; none when empty. The page that holds the
    // form sets it: what it says depends on where the form stands.
    Q_PROPERTY(QString savedToast MEMBER m_savedToast)
public:
    struct Services {
        UploadImageUseCase& upload;
        UpdateProfileUseCase& update;
        VerifyUserUseCase& verify;
        // Storing the user there also refreshes the cached user (AccountHelper).
        StoreUserUseCase& storeUser;
        // The signed-in user whose name and picture the profile form saves.
        AccountHelper& account;
    };

    explicit EditProfileCubit(QObject* parent = nullptr);
    EditProfileCubit(Services services, QObject* parent = nullptr);

    void editProfile(const UserEntity& user, const std::optional<QString>& image, bool onboarding,
                     bool verifyAgain = false);

    // The profile form's Save: the cached user with the typed name (as typed), the picture
    // removed when `pictureRemoved`, and the picked file (a local path, or empty) uploaded
    // first. Nothing while a save runs or for a blank name; a name over 30 characters is
    // refused with an error toast. `onboarding` marks the first set-up's save.
    Q_INVOKABLE void save(const QString& name, const QString& pickedImage, bool pictureRemoved,
                          bool verifyAgain, bool onboarding = false);

    static constexpr int maxNameLength = 30;

private:
    void publish(EditProfileState::Status status, QString message = {});

    Services m_services;
    QString m_savedToast;
};
