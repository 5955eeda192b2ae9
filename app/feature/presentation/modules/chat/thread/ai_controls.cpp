/*
 * Derives what the AI switch and the suggestions panel show from the states of three holders. The
 * static functions decide from plain states; the getters around them mostly check first that a
 * holder's current buyer is the served one. No result is cached: a state change in a holder emits
 * changed(), and the bindings read the getters again. toggle and reload send requests to the
 * holders, whose new states come back by the same signals.
 */
#include "thread/ai_controls.h"

#include "core/configs/qml/holder_scope.h"
#include "core/constants/enums/buyer_ongoing_enum.h"
#include "core/utils/custom_date_utils.h"
#include "cubits/ai_assist/ai_assist_cubit.h"
#include "cubits/ai_setting/ai_setting_cubit.h"
#include "cubits/buyers/buyers_cubit.h"

namespace {

bool aiControlsFilled(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

// A conversation whose isClosed is absent counts as open, so it can still show the switch.
bool AIControls::switchShownFor(const ConversationEntity* active, const AISettingState& setting) {
    return active && !active->isClosed.value_or(false) && setting.hasTemplate();
}

// Blocked while the setting loads, so a second change cannot start on top of one still under way.
bool AIControls::switchEnabledFor(int stage, const AISettingState& setting) {
    return !setting.loading() && stage == int(BuyerOngoingEnum::selected);
}

bool AIControls::aiOnFor(const AISettingState& setting) {
    return !setting.setting || setting.setting->isAiActive.value_or(true);
}

// The switched-off case is settled before `open` is looked at, so the note shows even in a
// minimised panel. It needs both the time and the name: with a name but no time the result is
// Nothing.
AIControls::Panel AIControls::panelFor(const AISettingState& setting, const AIAssistState& assist,
                                       bool open) {
    if (!setting.hasTemplate())
        return Panel::Nothing;
    if (!setting.isAiActive()) {
        const bool both = aiControlsFilled(setting.setting->nonactiveAiAt) &&
                          aiControlsFilled(setting.setting->nonactiveAiBy);
        return both ? Panel::DisabledNote : Panel::Nothing;
    }
    if (!open)
        return Panel::Nothing;
    // A failure is tested before the suggestions, so it wins if the state reports both.
    if (assist.failed())
        return Panel::Failed;
    if (assist.hasData() && !assist.suggestions.isEmpty())
        return Panel::Suggestions;
    return Panel::Nothing;
}

// Needs a closed panel, while panelFor gives Failed and Suggestions just for an open one, so the
// button and that content are not shown together.
bool AIControls::offerShownFor(const AISettingState& setting, const AIAssistState& assist,
                               bool open) {
    const bool something = (assist.hasData() && !assist.suggestions.isEmpty()) || assist.failed();
    return something && setting.isAiActive() && !open;
}

AIControls::AIControls(QObject* parent)
    : QObject(parent) {}

AIControls::~AIControls() = default;

void AIControls::componentComplete() {
    attach(providedHolder<BuyersCubit>(this), providedHolder<AISettingCubit>(this),
           providedHolder<AIAssistCubit>(this));
}

// Can be called again with other holders, or with null for a missing one. The old connections go
// first; otherwise a holder passed twice would signal twice for one change.
void AIControls::attach(BuyersCubit* buyers, AISettingCubit* setting, AIAssistCubit* assist) {
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_buyers = buyers;
    m_setting = setting;
    m_assist = assist;
    if (m_buyers)
        m_connections << connect(m_buyers, &CubitBase::stateChanged, this, &AIControls::changed);
    if (m_assist)
        m_connections << connect(m_assist, &CubitBase::stateChanged, this, &AIControls::changed);
    // The setting has its own slot because a failed state must raise a toast as well as refresh
    // the bindings.
    if (m_setting)
        m_connections << connect(m_setting, &CubitBase::stateChanged, this, &AIControls::onSetting);
    emit changed();
}

void AIControls::onSetting() {
    emit changed();
    if (!m_setting || !m_setting->state().failed())
        return;
    const QString text = m_setting->state().messageText();
    emit effect(Effect::toastError(text.isEmpty() ? qtTrId("ai_setting_update_failed") : text));
}

void AIControls::setBuyerIdNumber(double id) {
    // QML numbers arrive as doubles: 7.9 becomes 7, while a negative number or NaN fails the test
    // and becomes -1, no buyer.
    const qint64 next = id >= 0 ? qint64(id) : -1;
    if (next == m_buyerId)
        return;
    m_buyerId = next;
    emit changed();
}

void AIControls::setOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    emit changed();
}

const ConversationEntity* AIControls::active() const {
    return m_buyers ? m_buyers->state().activeConversation() : nullptr;
}

qint64 AIControls::servedBuyer() const {
    if (!m_followsActive)
        return m_buyerId;
    const ConversationEntity* conversation = active();
    return conversation ? conversation->buyerId : -1;
}

bool AIControls::settingServes() const {
    // The buyer >= 0 test keeps -1 from matching whatever id a holder reports while it has no
    // buyer.
    const qint64 buyer = servedBuyer();
    return m_setting && buyer >= 0 && m_setting->currentBuyerId() == buyer;
}

bool AIControls::assistServes() const {
    const qint64 buyer = servedBuyer();
    return m_assist && buyer >= 0 && m_assist->currentBuyerId() == buyer;
}

bool AIControls::switchShown() const {
    // settingServes comes first because it also establishes that m_setting is not null before its
    // state is read.
    return settingServes() && switchShownFor(active(), m_setting->state());
}

bool AIControls::switchEnabled() const {
    return m_buyers && settingServes() &&
           switchEnabledFor(m_buyers->state().activeStageValue(), m_setting->state());
}

// Does not ask whose setting is held; switchShown is what hides the switch for another buyer.
bool AIControls::aiOn() const {
    return !m_setting || aiOnFor(m_setting->state());
}

AIControls::Panel AIControls::panel() const {
    if (!settingServes())
        return Panel::Nothing;
    // Stands in for suggestions that belong to another buyer, so the setting can still yield its
    // note without showing their texts.
    const AIAssistState idle;
    return panelFor(m_setting->state(), assistServes() ? m_assist->state() : idle, m_open);
}

QString AIControls::noteBy() const {
    // DisabledNote is given just when both note fields are filled, so the setting can be read
    // below without another check.
    if (panel() != Panel::DisabledNote)
        return {};
    return m_setting->state().setting->nonactiveAiBy.value_or(QString());
}

QString AIControls::noteAt() const {
    if (panel() != Panel::DisabledNote)
        return {};
    return CustomDateUtils::dateTimeToFullDisplayDate(
        m_setting->state().setting->nonactiveAiAt.value_or(QString()));
}

QStringList AIControls::suggestions() const {
    QStringList texts;
    if (panel() != Panel::Suggestions)
        return texts;
    for (const AIAssistEntity& suggestion : m_assist->state().suggestions)
        texts << suggestion.content.value_or(QString());
    return texts;
}

QString AIControls::failure() const {
    return panel() == Panel::Failed ? m_assist->state().message : QString();
}

bool AIControls::offerShown() const {
    return settingServes() && assistServes() &&
           offerShownFor(m_setting->state(), m_assist->state(), m_open);
}

bool AIControls::writingShown() const {
    return assistServes() && m_assist->state().loading();
}

void AIControls::toggle() {
    const ConversationEntity* conversation = active();
    // QML can call this at any moment, so the display conditions are tested again. switchShown
    // also covers a null m_setting.
    if (!conversation || !switchShown() || !switchEnabled())
        return;
    // The new value is the opposite of the position shown: with isAiActive absent the switch reads
    // as on, so the first toggle sends false.
    m_setting->switchAI(!aiOnFor(m_setting->state()), conversation->buyerId);
}

void AIControls::reload() {
    const qint64 buyer = servedBuyer();
    if (!m_assist || buyer < 0 || m_assist->state().loading())
        return;
    m_assist->load(buyer);
}
