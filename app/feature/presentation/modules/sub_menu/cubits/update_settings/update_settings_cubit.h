#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/settings/settings_cubit.h"
#include "cubits/update_settings/update_settings_state.h"

#include <QPointer>
#include <QVariantList>
#include <chrono>
#include <memory>

class Clock;
class PendingTimer;

class GetSettingsUseCase;
class SoundPlayer;
class UpdateChatSettingUseCase;
class UpdateRingtoneSettingUseCase;

// The writes of the chat and ringtone pages. A change shows at once and is saved 500 ms after
// the last change of the same setting, so a quick on/off/on writes once; each setting waits on
// its own, and a change still waiting when the page closes is saved at once. A tapped ringtone
// is previewed at once. A saved change reloads the settings (and
// the chat page announces it); a refused one is reported and the control goes back to the
// value saved before. A ringtone whose answer was lost shows the one the server holds
// (read_back.h).
class UpdateSettingsCubit : public PELNARI_CUBIT(UpdateSettingsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(UpdateSettingsCubit, UpdateSettingsState)
    // The user's settings: the controls start from them and they are reloaded after a save.
    Q_PROPERTY(SettingsCubit* settings READ settings WRITE setSettings NOTIFY settingsChanged)
public:
    static constexpr std::chrono::milliseconds saveDelay{500};

    explicit UpdateSettingsCubit(QObject* parent = nullptr);
    UpdateSettingsCubit(UpdateChatSettingUseCase& chat, UpdateRingtoneSettingUseCase& ringtone,
                        GetSettingsUseCase& read, SoundPlayer& player, Clock& clock,
                        QObject* parent = nullptr);
    ~UpdateSettingsCubit() override;

    SettingsCubit* settings() const { return m_settings; }
    void setSettings(SettingsCubit* settings);

    // `announce`: a success toast after the save (the desktop page).
    Q_INVOKABLE void changeEnterToSend(bool on, bool announce = false);
    Q_INVOKABLE void tapRingtone(const QString& id);
    // The ringtones to offer, in order: {id, name}.
    Q_INVOKABLE static QVariantList ringtones();

    // The writes themselves, at once.
    void setEnterToSendMessage(bool value, bool announce = false);
    void setRingtoneNotification(const QString& id);

signals:
    void settingsChanged();

protected:
    void onClosed() override;

private:
    void stopWork();
    void saveWaitingChanges();
    void saved(const QString& toast);
    // Shows `shown` as failed with `message`, keeping a change that waits for its save.
    void refused(UpdateSettingsState shown, const QString& message);

    UpdateChatSettingUseCase& m_chat;
    UpdateRingtoneSettingUseCase& m_ringtone;
    GetSettingsUseCase& m_read;
    SoundPlayer& m_player;
    Clock& m_clock;
    QPointer<SettingsCubit> m_settings;
    std::unique_ptr<PendingTimer> m_pendingEnterToSend;
    std::unique_ptr<PendingTimer> m_pendingRingtone;
    RequestLane m_chatWrites;
    RequestLane m_ringtoneWrites;
    // What the backend and this machine hold, for going back after a refusal.
    bool m_savedEnterToSend = false;
    QString m_savedRingtone;
    bool m_previewed = false;
};
