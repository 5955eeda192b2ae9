/*
 * Shows a changed switch or ringtone at once and writes it when its timer fires. Each setting has
 * its own timer, request lane and last saved value. The timer callback starts the write, whose
 * result ends in saved or refused; both update the state, and saved also reloads the shared
 * settings. Closing or destroying the cubit hands waiting changes to detached coroutines that work
 * without the cubit.
 */
#include "cubits/update_settings/update_settings_cubit.h"

#include "core/abstract/read_back.h"
#include "core/services/notifications/sound_player.h"
#include "core/utils/clock.h"
#include "cubits/settings/settings_cubit.h"
#include "feature/domain/entities/settings/ringtone_list.h"
#include "feature/domain/entities/settings/setting_chat_param.h"
#include "feature/domain/usecases/setting/get_settings_use_case.h"
#include "feature/domain/usecases/setting/update_chat_setting_use_case.h"
#include "feature/domain/usecases/setting/update_ringtone_setting_use_case.h"
#include "injection/service_locator.h"

#include <utility>

namespace {

QCoro::Task<> writeEnterToSend(const UpdateChatSettingUseCase& chat, bool value) {
    co_await chat.invoke(SettingChatParam{value});
}

// The id is taken by value so that the coroutine owns it; a reference to the caller's string could
// dangle once the coroutine is suspended.
QCoro::Task<> writeRingtone(const UpdateRingtoneSettingUseCase& ringtone, QString id) {
    co_await ringtone.invoke(id);
}

// A change saved after its page closed: nobody is left to tell of a refusal, so it is logged;
// the shared settings are reloaded once it is saved, as after any save.
QCoro::Task<> saveAfterClose(QCoro::Task<> write, QPointer<SettingsCubit> settings) {
    try {
        co_await std::move(write);
    } catch (...) {
        qCWarning(lcHolderRequests).noquote()
            << "UpdateSettingsCubit: a change saved on leaving failed:"
            << RequestFailure::from(std::current_exception()).message;
        co_return;
    }
    // The pointer is null when the shared cubit was destroyed while the write ran.
    if (settings)
        settings->getSettings();
}

} // namespace

UpdateSettingsCubit::UpdateSettingsCubit(QObject* parent)
    : UpdateSettingsCubit(di().get<UpdateChatSettingUseCase>(),
                          di().get<UpdateRingtoneSettingUseCase>(), di().get<GetSettingsUseCase>(),
                          di().get<SoundPlayer>(), Clock::system(), parent) {}

UpdateSettingsCubit::UpdateSettingsCubit(UpdateChatSettingUseCase& chat,
                                         UpdateRingtoneSettingUseCase& ringtone,
                                         GetSettingsUseCase& read, SoundPlayer& player,
                                         Clock& clock, QObject* parent)
    : Cubit(UpdateSettingsState{}, parent)
    , m_chat(chat)
    , m_ringtone(ringtone)
    , m_read(read)
    , m_player(player)
    , m_clock(clock) {}

UpdateSettingsCubit::~UpdateSettingsCubit() {
    stopWork();
}

void UpdateSettingsCubit::onClosed() {
    stopWork();
}

// Leaving the page ends its preview and saves the changes still waiting.
void UpdateSettingsCubit::stopWork() {
    saveWaitingChanges();
    // The player is shared, so it is stopped only if this page started a preview.
    if (m_previewed)
        m_player.stop();
    m_previewed = false;
}

void UpdateSettingsCubit::saveWaitingChanges() {
    // The exchange empties the member, so onClosed followed by the destructor saves once. The
    // tasks get the value, the use case and a guarded pointer instead of this cubit, which may be
    // gone before they finish.
    if (std::exchange(m_pendingEnterToSend, nullptr))
        runDetached(saveAfterClose(writeEnterToSend(m_chat, state().enterToSend), m_settings));
    if (std::exchange(m_pendingRingtone, nullptr))
        runDetached(saveAfterClose(writeRingtone(m_ringtone, state().ringtone), m_settings));
}

void UpdateSettingsCubit::setSettings(SettingsCubit* settings) {
    if (m_settings == settings)
        return;
    m_settings = settings;
    // Without a cubit, or before its first load has completed, a default record stands in. The
    // record is copied once here; a later load does not move the controls.
    const SettingsEntity stored =
        settings && settings->settings() ? *settings->settings() : SettingsEntity();
    m_savedEnterToSend = stored.enterToSendMessage.value_or(false);
    // An id that is not offered shows as the system sound.
    const std::optional<RingtoneEntity> ringtone = ringtoneFor(stored.ringtone);
    m_savedRingtone = ringtone ? ringtone->id : QString();
    UpdateSettingsState next = state();
    next.enterToSend = m_savedEnterToSend;
    next.ringtone = m_savedRingtone;
    emitState(next);
    emit settingsChanged();
}

void UpdateSettingsCubit::changeEnterToSend(bool on, bool announce) {
    UpdateSettingsState next = state();
    next.enterToSend = on;
    emitState(next);
    // Replaces a timer still waiting, so the last call's announce counts. The value is read from
    // the state when the timer fires.
    m_pendingEnterToSend = m_clock.singleShot(saveDelay, [this, announce] {
        // Cleared before the write starts, because refused takes a set timer as a newer change and
        // would then keep the refused value on show.
        m_pendingEnterToSend.reset();
        setEnterToSendMessage(state().enterToSend, announce);
    });
}

void UpdateSettingsCubit::tapRingtone(const QString& id) {
    const std::optional<RingtoneEntity> ringtone = ringtoneFor(id);
    if (!ringtone)
        return;
    // A ringtone without a sound path plays nothing but is still marked and saved.
    if (ringtone->soundPath) {
        m_player.stop();
        QString asset = *ringtone->soundPath;
        // Drops the seven characters of the prefix: "assets/sounds/a.mp3" reaches the player as
        // "sounds/a.mp3".
        if (asset.startsWith(QLatin1String("assets/")))
            asset.remove(0, 7);
        m_player.play(asset);
        m_previewed = true;
    }
    UpdateSettingsState next = state();
    next.ringtone = ringtone->id;
    emitState(next);
    m_pendingRingtone = m_clock.singleShot(saveDelay, [this] {
        m_pendingRingtone.reset();
        setRingtoneNotification(state().ringtone);
    });
}

QVariantList UpdateSettingsCubit::ringtones() {
    QVariantList out;
    for (const RingtoneEntity& ringtone : ringtoneList())
        out.append(QVariantMap{{QStringLiteral("id"), ringtone.id},
                               {QStringLiteral("name"), ringtone.name}});
    return out;
}

void UpdateSettingsCubit::setEnterToSendMessage(bool value, bool announce) {
    UpdateSettingsState next = state();
    next.kind = UpdateSettingsState::loading_;
    next.message.clear();
    emitState(next);
    request(
        m_chatWrites, writeEnterToSend(m_chat, value),
        [this, value, announce] {
            // Moves forward only on success, so a later refusal goes back to the last accepted
            // value.
            m_savedEnterToSend = value;
            saved(!announce ? QString()
                  : value   ? qtTrId("setting_chat_turned_on")
                            : qtTrId("setting_chat_turned_off"));
        },
        [this](const RequestFailure&) {
            // Starts from the state as it is now, not from the copy made before the write, so a
            // ringtone tapped meanwhile is kept.
            UpdateSettingsState shown = state();
            shown.enterToSend = m_savedEnterToSend;
            refused(shown, qtTrId("settings_update_failed"));
        });
}

void UpdateSettingsCubit::setRingtoneNotification(const QString& id) {
    UpdateSettingsState next = state();
    next.kind = UpdateSettingsState::loading_;
    next.message.clear();
    emitState(next);
    // Binds the use case itself rather than this cubit, so the read-back does not depend on the
    // cubit.
    const auto readBack = [&read = m_read] { return read.invoke(true); };
    request(
        m_ringtoneWrites, read_back::write<SettingsEntity>(invokeKeeping(m_ringtone, id), readBack),
        [this, id](const read_back::Outcome<QString, SettingsEntity>& outcome) {
            // With no held record the write counts as saved. Otherwise the ringtone in that record
            // becomes the saved one and is shown, and the change is reported as refused.
            if (!outcome.held) {
                m_savedRingtone = id;
                saved({});
                return;
            }
            const std::optional<RingtoneEntity> held = ringtoneFor(outcome.held->ringtone);
            m_savedRingtone = held ? held->id : QString();
            UpdateSettingsState shown = state();
            shown.ringtone = m_savedRingtone;
            refused(shown, outcome.lost.message);
        },
        [this](const RequestFailure& failure) {
            UpdateSettingsState shown = state();
            // With an unknown outcome the write may have taken effect, so the tapped ringtone
            // stays marked; a definite refusal goes back to the saved one.
            if (!failure.outcomeUnknown)
                shown.ringtone = m_savedRingtone;
            refused(shown,
                    failure.outcomeUnknown ? failure.message : qtTrId("settings_update_failed"));
        });
}

void UpdateSettingsCubit::saved(const QString& toast) {
    UpdateSettingsState next = state();
    next.kind = UpdateSettingsState::success;
    next.message = qtTrId("settings_update_success");
    emitState(next);
    // An empty text, as after a ringtone save, skips the toast; the state still turns to success.
    if (!toast.isEmpty())
        emitEffect(Effect::toastSuccess(toast));
    if (m_settings)
        m_settings->getSettings();
}

// Callers pass a state already set back to the saved value. Say false is saved and a write of true
// is refused after the user has quickly switched off and on again: shown arrives with false, but
// the waiting timer brings back the true from the state. Both timers are checked, whichever
// setting failed.
void UpdateSettingsCubit::refused(UpdateSettingsState shown, const QString& message) {
    // A newer change waiting for its save keeps what the user chose last.
    if (m_pendingEnterToSend)
        shown.enterToSend = state().enterToSend;
    if (m_pendingRingtone)
        shown.ringtone = state().ringtone;
    shown.kind = UpdateSettingsState::failed;
    shown.message = message;
    emitState(shown);
    emitEffect(Effect::toastError(shown.message));
}
