#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/settings/settings_state.h"

#include <optional>

class GetSettingsUseCase;
class UpdateChatSettingUseCase;

// The signed-in user's chat settings. The home frame owns one for as long as the user stays
// signed in and loads it at start; the settings pages read it when they open and load it
// again after each save. A load that fails keeps the record read before.
class SettingsCubit : public PELNARI_CUBIT(SettingsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SettingsCubit, SettingsState)
public:
    explicit SettingsCubit(QObject* parent = nullptr);
    SettingsCubit(GetSettingsUseCase& get, UpdateChatSettingUseCase& write,
                  QObject* parent = nullptr);

    // Without `refresh` the record on this machine (a first start writes the defaults), with
    // it the backend's, keeping this machine's Enter-to-send.
    Q_INVOKABLE void getSettings(bool refresh = false);

    // The record of the last load that completed; none before.
    const std::optional<SettingsEntity>& settings() const { return m_settings; }

private:
    GetSettingsUseCase& m_get;
    UpdateChatSettingUseCase& m_write;
    std::optional<SettingsEntity> m_settings;
};
