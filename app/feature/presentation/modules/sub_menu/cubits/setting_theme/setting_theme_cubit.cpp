/*
 * Holds a theme choice back for applyDelay before handing it to the attached ThemeCubit and
 * marking it in the state. Each change replaces the pending timer and the waiting choice, and
 * closing or destroying the cubit applies what still waits. In the other direction, state changes
 * of the ThemeCubit arrive in themeStateChanged and can move the mark.
 */
#include "cubits/setting_theme/setting_theme_cubit.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/theme_cubit.h"
#include "core/constants/enums/theme_setting_enum.h"
#include "core/utils/clock.h"

#include <utility>

SettingThemeCubit::SettingThemeCubit(QObject* parent)
    : SettingThemeCubit(Clock::system(), parent) {}

SettingThemeCubit::SettingThemeCubit(Clock& clock, QObject* parent)
    : Cubit(SettingThemeState{static_cast<int>(AppThemeMode::instance().themeSetting())}, parent)
    , m_clock(clock) {}

SettingThemeCubit::~SettingThemeCubit() {
    applyWaitingChoice();
}

void SettingThemeCubit::onClosed() {
    applyWaitingChoice();
}

// A choice still waiting when the page goes is applied at once rather than dropped; the app's
// ThemeCubit outlives the page and finishes the switch.
void SettingThemeCubit::applyWaitingChoice() {
    // Emptying the member makes a further call do nothing, so onClosed followed by the destructor
    // applies the choice once.
    if (!std::exchange(m_pending, nullptr))
        return;
    if (m_theme)
        m_theme->setTheme(m_waitingChoice);
}

void SettingThemeCubit::setTheme(ThemeCubit* theme) {
    if (m_theme == theme)
        return;
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    if (theme)
        connect(theme, &CubitBase::stateChanged, this, &SettingThemeCubit::themeStateChanged);
    emit themeChanged();
}

void SettingThemeCubit::change(int choice) {
    ThemeSettingEnum value{};
    if (!enumFromIndex(choice, value))
        return;
    m_waitingChoice = choice;
    m_pending = m_clock.singleShot(applyDelay, [this, choice] {
        m_pending.reset();
        if (m_theme)
            m_theme->setTheme(choice);
        emitState(SettingThemeState{choice});
    });
}

void SettingThemeCubit::themeStateChanged() {
    // The mapping below yields only light or dark, so following a change flagged updateFromSetting
    // would replace a marked system choice.
    if (!m_followQuickToggle || !m_theme || m_theme->state().updateFromSetting)
        return;
    const ThemeSettingEnum shown =
        m_theme->state().isDarkMode ? ThemeSettingEnum::dark : ThemeSettingEnum::light;
    emitState(SettingThemeState{static_cast<int>(shown)});
}
