/*
 * Saves a profile in a fixed order inside one coroutine: upload the picked image, update the
 * profile, then fetch and store the user if asked. A failure in the first two steps fails the
 * save, while one in the last step is returned as data, so the save still ends in success. `save`
 * checks the form's input and builds the user, `editProfile` runs the request, and `publish` turns
 * its progress into toasts and states.
 */
#include "cubits/edit_profile/edit_profile_cubit.h"

#include "core/abstract/request_failure.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/entities/user/update_profile_param.h"
#include "feature/domain/usecases/auth/store_user_use_case.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "feature/domain/usecases/user/update_profile_use_case.h"
#include "injection/service_locator.h"

#include <QDateTime>

namespace {

// An empty `verifyFailure` means that the re-verification passed or was not asked for.
struct ProfileSaved {
    // The text of a failed re-verification; the save itself went through.
    std::optional<QString> verifyFailure;
};

// The picture comes separately because it may be a newly uploaded address that `user` does not
// hold.
UpdateProfileParam profileParam(const UserEntity& user, const std::optional<QString>& picture,
                                bool onboarding) {
    UpdateProfileParam param;
    param.name = user.name;
    param.picture = picture;
    param.isOnboard = onboarding;
    return param;
}

QCoro::Task<ProfileSaved> saveProfile(EditProfileCubit::Services services, UserEntity user,
                                      std::optional<QString> image, bool onboarding,
                                      bool verifyAgain) {
    // With no new image, the user's present picture is sent back, or none if it was removed.
    std::optional<QString> picture = user.picture;
    if (image) {
        UploadImageParam upload;
        upload.filePath = *image;
        picture = co_await services.upload.invoke(upload);
    }
    co_await services.update.invoke(profileParam(user, picture, onboarding));
    ProfileSaved saved;
    if (verifyAgain) {
        // The profile is already updated at this point, so an exception must not get out: it would
        // report the whole save as failed.
        try {
            const UserEntity verified = co_await services.verify.invoke();
            co_await services.storeUser.invoke(verified);
        } catch (...) {
            const RequestFailure failure = RequestFailure::from(std::current_exception());
            saved.verifyFailure =
                failure.expected ? failure.message : qtTrId("account_verify_failed");
        }
    }
    co_return saved;
}

} // namespace

EditProfileCubit::EditProfileCubit(QObject* parent)
    : EditProfileCubit(Services{di().get<UploadImageUseCase>(), di().get<UpdateProfileUseCase>(),
                                di().get<VerifyUserUseCase>(), di().get<StoreUserUseCase>(),
                                di().get<AccountHelper>()},
                       parent) {}

EditProfileCubit::EditProfileCubit(Services services, QObject* parent)
    : Cubit(EditProfileState{}, parent)
    , m_services(services) {}

void EditProfileCubit::publish(EditProfileState::Status status, QString message) {
    EditProfileState next;
    next.status = status;
    next.message = std::move(message);
    // Keeps the time strictly rising, even within one millisecond or after the clock is set back:
    // if the last was 1000 and the clock reads 1000, this gives 1001. Two otherwise equal states
    // therefore still differ.
    next.time = std::max(QDateTime::currentMSecsSinceEpoch(), state().time + 1);
    // The toast first: a success may close the page that shows it.
    if (status == EditProfileState::Status::failed)
        emitEffect(Effect::toastError(next.message));
    else if (status == EditProfileState::Status::success && !m_savedToast.isEmpty())
        emitEffect(Effect::toastSuccess(m_savedToast));
    emitState(std::move(next));
}

void EditProfileCubit::editProfile(const UserEntity& user, const std::optional<QString>& image,
                                   bool onboarding, bool verifyAgain) {
    publish(EditProfileState::Status::loading);
    request(
        saveProfile(m_services, user, image, onboarding, verifyAgain),
        [this](const ProfileSaved& saved) {
            // A failed re-verification publishes twice: `failed` for its error toast, then
            // `success` as the state that remains.
            if (saved.verifyFailure)
                publish(EditProfileState::Status::failed, *saved.verifyFailure);
            publish(EditProfileState::Status::success);
        },
        [this](const RequestFailure& failure) {
            publish(EditProfileState::Status::failed,
                    failure.expected ? failure.message : qtTrId("onboarding_profile_failed"));
        });
}

void EditProfileCubit::save(const QString& name, const QString& pickedImage, bool pictureRemoved,
                            bool verifyAgain, bool onboarding) {
    if (state().loading() || name.trimmed().isEmpty())
        return;
    // Characters as people count them, as the onboarding step does.
    if (name.toUcs4().size() > maxNameLength) {
        // Only the toast goes out; the state stays as it was, since no save has started.
        emitEffect(Effect::toastError(qtTrId("onboarding_name_too_long")));
        return;
    }
    // Works on a copy, so the cached user is not altered by a save that later fails.
    UserEntity user = m_services.account.user().value_or(UserEntity{});
    user.name = name;
    if (pictureRemoved)
        user.picture.reset();
    // An empty path must become `nullopt`, because an engaged optional starts an upload even if
    // its string is empty. A picked file also wins over `pictureRemoved`.
    editProfile(user, pickedImage.isEmpty() ? std::nullopt : std::optional<QString>(pickedImage),
                onboarding, verifyAgain);
}
