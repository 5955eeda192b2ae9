#include "cubits/onboarding/onboarding_cubit.h"

#include "core/constants/route_names.h"
#include "cubits/edit_profile/edit_profile_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "injection/service_locator.h"

#include <QUrl>

OnboardingCubit::OnboardingCubit(QObject* parent)
    : OnboardingCubit(di().get<AccountHelper>(), parent) {}

OnboardingCubit::OnboardingCubit(AccountHelper& account, QObject* parent)
    : Cubit(OnboardingState{}, parent)
    , m_account(account) {}

void OnboardingCubit::setProfile(EditProfileCubit* profile) {
    if (m_profile == profile)
        return;
    if (m_profile)
        disconnect(m_profile, nullptr, this, nullptr);
    m_profile = profile;
    if (m_profile)
        connect(m_profile, &CubitBase::stateChanged, this, &OnboardingCubit::followProfile);
    emit profileChanged();
}

void OnboardingCubit::getUser() {
    m_user = m_account.user();
    m_editedName = m_user ? std::optional<QString>(m_user->name) : std::nullopt;
    OnboardingState next = state();
    next.name = m_editedName.value_or(QString());
    publish(std::move(next));
}

void OnboardingCubit::begin() {
    OnboardingState next = state();
    next.stage += 1;
    publish(std::move(next));
}

void OnboardingCubit::next() {
    if (state().introduction() || state().saving)
        return;
    if (state().step == 0) {
        saveProfile();
        return;
    }
    if (state().step >= lastStep) {
        emitEffect(Effect::navigate(route_names::homePage()));
        return;
    }
    OnboardingState next = state();
    next.step += 1;
    publish(std::move(next));
}

void OnboardingCubit::previous() {
    if (state().step <= 0)
        return;
    OnboardingState next = state();
    next.step -= 1;
    publish(std::move(next));
}

void OnboardingCubit::profileSaved() {
    if (state().introduction() || state().step != 0)
        return;
    // The profile page kept the saved name and picture as the cached user.
    getUser();
    m_pickedImage.reset();
    OnboardingState next = state();
    next.step = 1;
    publish(std::move(next));
}

void OnboardingCubit::showIntroduction() {
    if (state().introduction() || state().step != 0)
        return;
    OnboardingState next = state();
    next.stage = 0;
    publish(std::move(next));
}

void OnboardingCubit::nameChanged(const QString& name) {
    m_editedName = name;
    OnboardingState next = state();
    next.name = name;
    publish(std::move(next));
}

void OnboardingCubit::imageChanged(const QString& file) {
    if (file.isEmpty()) {
        m_pickedImage.reset();
        if (m_user)
            m_user->picture.reset();
    } else {
        m_pickedImage = file;
    }
    OnboardingState next = state();
    next.picture = shownPicture();
    publish(std::move(next));
}

void OnboardingCubit::saveProfile() {
    const QString name = m_editedName.value_or(QString());
    if (name.trimmed().isEmpty())
        return;
    // Characters as people count them: an emoji is one, not two UTF-16 units.
    if (name.toUcs4().size() > maxNameLength) {
        emitEffect(Effect::toastError(qtTrId("onboarding_name_too_long")));
        return;
    }
    if (!m_profile)
        return;
    UserEntity user = m_user.value_or(UserEntity{});
    user.name = name;
    m_user = user;
    m_profile->editProfile(user, m_pickedImage, true, true);
}

void OnboardingCubit::followProfile() {
    const EditProfileState& profile = m_profile->state();
    OnboardingState next = state();
    next.saving = profile.loading();
    if (profile.failed())
        emitEffect(Effect::toastError(profile.message));
    if (profile.success() && next.step == 0) {
        next.step = 1;
        // The saved picture is the user's now.
        if (m_pickedImage && m_account.user())
            m_user->picture = m_account.user()->picture;
        m_pickedImage.reset();
    }
    publish(std::move(next));
}

void OnboardingCubit::publish(OnboardingState next) {
    next.picture = shownPicture();
    emitState(std::move(next));
}

QString OnboardingCubit::shownPicture() const {
    if (m_pickedImage)
        return QUrl::fromLocalFile(*m_pickedImage).toString();
    if (m_user && m_user->picture)
        return *m_user->picture;
    return {};
}
