#pragma once

#include "core/configs/qml/state_holder.h"
#include "core/configs/qml/theme_cubit.h"
#include "cubits/setting_theme/setting_theme_state.h"

#include <QPointer>
#include <chrono>
#include <memory>

class Clock;
class PendingTimer;

// A theme page's choice: it starts from the theme in force and applies a change through the
// app's ThemeCubit 500 ms after the last one; the mark moves once the choice is applied. A
// page closed within those 500 ms applies its last choice at once. With `followQuickToggle` a
// switch made elsewhere (the frame's theme button) moves the mark to light or dark.
class SettingThemeCubit : public PELNARI_CUBIT(SettingThemeState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SettingThemeCubit, SettingThemeState)
    Q_PROPERTY(ThemeCubit* theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(bool followQuickToggle MEMBER m_followQuickToggle NOTIFY followQuickToggleChanged)
public:
    static constexpr std::chrono::milliseconds applyDelay{500};

    explicit SettingThemeCubit(QObject* parent = nullptr);
    SettingThemeCubit(Clock& clock, QObject* parent = nullptr);
    ~SettingThemeCubit() override;

    ThemeCubit* theme() const { return m_theme; }
    void setTheme(ThemeCubit* theme);

    Q_INVOKABLE void change(int choice);

signals:
    void themeChanged();
    void followQuickToggleChanged();

protected:
    void onClosed() override;

private:
    void themeStateChanged();
    void applyWaitingChoice();

    Clock& m_clock;
    QPointer<ThemeCubit> m_theme;
    std::unique_ptr<PendingTimer> m_pending;
    int m_waitingChoice = 0;
    bool m_followQuickToggle = true;
};
