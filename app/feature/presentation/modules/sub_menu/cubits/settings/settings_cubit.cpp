/*
 * Loads the chat settings record and publishes the progress as loading, then data or failure.
 * getSettings runs loadSettings through request and keeps a loaded record both in m_settings and
 * in the state. When no record is found, defaults are written before they are returned, so a
 * failing write fails the whole load.
 */
#include "cubits/settings/settings_cubit.h"

#include "feature/domain/entities/settings/setting_chat_param.h"
#include "feature/domain/usecases/setting/get_settings_use_case.h"
#include "feature/domain/usecases/setting/update_chat_setting_use_case.h"
#include "injection/service_locator.h"

namespace {

QCoro::Task<SettingsEntity> loadSettings(const GetSettingsUseCase& get,
                                         const UpdateChatSettingUseCase& write, bool refresh) {
    if (std::optional<SettingsEntity> found = co_await get.invoke(refresh))
        co_return *found;
    // First start on this machine: Enter does not send until the user turns it on.
    SettingsEntity defaults;
    defaults.enterToSendMessage = false;
    co_await write.invoke(SettingChatParam{false});
    co_return defaults;
}

} // namespace

SettingsCubit::SettingsCubit(QObject* parent)
    : SettingsCubit(di().get<GetSettingsUseCase>(), di().get<UpdateChatSettingUseCase>(), parent) {}

SettingsCubit::SettingsCubit(GetSettingsUseCase& get, UpdateChatSettingUseCase& write,
                             QObject* parent)
    : Cubit(SettingsState{}, parent)
    , m_get(get)
    , m_write(write) {}

void SettingsCubit::getSettings(bool refresh) {
    // The record in the state is reset while loading; m_settings still holds the last one loaded.
    emitState(SettingsState{SettingsState::loading, {}, {}});
    request(
        loadSettings(m_get, m_write, refresh),
        [this](SettingsEntity settings) {
            // The copy has to come first, because the next line moves the record into the state.
            m_settings = settings;
            emitState(SettingsState{SettingsState::hasData_, std::move(settings), {}});
        },
        [this](const RequestFailure&) {
            emitState(SettingsState{SettingsState::failed, {}, qtTrId("settings_load_failed")});
        });
}
