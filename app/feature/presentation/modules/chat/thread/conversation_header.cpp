/*
 * Presents the active conversation of a BuyersCubit to QML. The getters read the cubit's state
 * afresh through active() and fall back to an empty, false or -1 value when there is none, so the
 * only state kept here is the cubit, its connection and the last announced buyer. Once QML has
 * completed the object, attach() connects to the cubit, and from then on each state change runs
 * follow(), which refreshes the bindings and reports a new selection.
 */
#include "thread/conversation_header.h"

#include "core/configs/qml/holder_scope.h"
#include "core/utils/custom_date_utils.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/monitor_sync_buyer/monitor_sync_buyer_state.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QUrl>

namespace {

bool headerHasText(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

} // namespace

// The three fixed levels return an empty label, leaving the wording to whoever reads the level. A
// missing id is read as 0 and takes the default path.
ConversationHeader::Tag ConversationHeader::tagOf(const TagEntity& tag) {
    switch (tag.tagId.value_or(0)) {
    case 1:
        return {1, {}, QColor(0xDF, 0x4D, 0x4D)};
    case 2:
        return {2, {}, QColor(0xDA, 0xB6, 0x3F)};
    case 3:
        return {3, {}, QColor(0x51, 0x9B, 0x4C)};
    default:
        break;
    }
    QColor color(0xE4, 0x74, 0x25);
    if (tag.tagColor) {
        // The field is expected without its "#", as in "FF8800"; text that makes no valid colour
        // keeps the orange default.
        const QColor own(QLatin1Char('#') + *tag.tagColor);
        if (own.isValid())
            color = own;
    }
    return {0, tag.tagCode.value_or(QString()), color};
}

// The match is exact and case-sensitive. Only the negative background depends on `dark`, so
// sentimentIcon can pass any value for it.
ConversationHeader::Sentiment ConversationHeader::sentimentOf(const QString& sentiment, bool dark) {
    if (sentiment == QLatin1String("negative"))
        return {QStringLiteral("assets/svg/ic_sentiment_negative.svg"), QColor(0xFF, 0xC1, 0x07),
                dark ? QColor(0xF1, 0xDD, 0x9F) : QColor(0xFF, 0xF3, 0xCD)};
    if (sentiment == QLatin1String("positive"))
        return {QStringLiteral("assets/svg/ic_sentiment_positive.svg"), QColor(0x4C, 0xAF, 0x50),
                QColor(0xB3, 0xE8, 0xB9)};
    return {};
}

QString ConversationHeader::webPicture(const std::optional<QString>& field) {
    if (!field)
        return {};
    // QUrl lowercases the scheme, so "HTTPS" passes too. A host is required, and the field is
    // returned as it came, not normalised.
    const QUrl url(*field, QUrl::StrictMode);
    const bool web =
        url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    return web ? *field : QString();
}

ConversationHeader::ConversationHeader(QObject* parent)
    : QObject(parent) {}

ConversationHeader::~ConversationHeader() = default;

void ConversationHeader::componentComplete() {
    attach(providedHolder<BuyersCubit>(this));
}

// The old connection goes first, so attaching again never leaves two. A null cubit is accepted and
// empties the header; follow() then picks up the state that already exists.
void ConversationHeader::attach(BuyersCubit* buyers) {
    disconnect(m_connection);
    m_buyers = buyers;
    if (m_buyers)
        m_connection =
            connect(m_buyers, &CubitBase::stateChanged, this, &ConversationHeader::follow);
    follow();
}

void ConversationHeader::follow() {
    // Bindings are refreshed before the selection is announced, so a handler of
    // conversationSelected already reads the new conversation.
    emit changed();
    if (!selected()) {
        // Forgetting the buyer here lets the same one be announced again: 7 selected, left and
        // selected again gives two signals, while further state changes during one selection give
        // none.
        m_announced.reset();
        return;
    }
    if (m_announced == buyerId())
        return;
    // Stored before the signal, so a handler that changes the cubit's state does not cause a
    // second announcement.
    m_announced = buyerId();
    emit conversationSelected(static_cast<double>(*m_announced));
}

bool ConversationHeader::selected() const {
    // active() comes first because it also proves that m_buyers is not null.
    return active() && m_buyers->state().buyerActive &&
           m_buyers->state().activeStageValue() == static_cast<int>(BuyerOngoingEnum::selected);
}

const ConversationEntity* ConversationHeader::active() const {
    return m_buyers ? m_buyers->state().activeConversation() : nullptr;
}

bool ConversationHeader::hasConversation() const {
    return active() != nullptr;
}

qint64 ConversationHeader::buyerId() const {
    return active() ? active()->buyerId : -1;
}

qint64 ConversationHeader::storeId() const {
    return active() ? active()->storeId.value_or(-1) : -1;
}

qint64 ConversationHeader::channelId() const {
    return active() ? active()->channelId.value_or(-1) : -1;
}

QString ConversationHeader::buyerName() const {
    return active() ? active()->buyerName.value_or(QString()) : QString();
}

QString ConversationHeader::storeName() const {
    return active() ? active()->storeName.value_or(QString()) : QString();
}

QString ConversationHeader::channelIcon() const {
    return active() ? active()->getIconAssetChannel() : QString();
}

QString ConversationHeader::thumbnail() const {
    return active() ? webPicture(active()->thumbnail) : QString();
}

QColor ConversationHeader::profileColor() const {
    return active() ? active()->getProfileColor() : QColor();
}

bool ConversationHeader::needsAdmin() const {
    return active() && active()->needHumanIntervention.value_or(false);
}

bool ConversationHeader::hasTag() const {
    return active() && active()->tagBuyer.has_value();
}

int ConversationHeader::tagLevel() const {
    // hasTag() must hold before tagBuyer is dereferenced; the label and colour getters rely on the
    // same guard.
    return hasTag() ? tagOf(*active()->tagBuyer).level : 0;
}

QString ConversationHeader::tagLabel() const {
    return hasTag() ? tagOf(*active()->tagBuyer).label : QString();
}

QColor ConversationHeader::tagColor() const {
    return hasTag() ? tagOf(*active()->tagBuyer).color : QColor();
}

bool ConversationHeader::showAssignment() const {
    // A name that is present but empty is enough here, whereas the phone variant needs one with
    // text.
    return active() && (active()->agentName.has_value() || active()->groupName.has_value());
}

bool ConversationHeader::showAssignmentPhone() const {
    return active() && (headerHasText(active()->agentName) || headerHasText(active()->groupName));
}

int ConversationHeader::phoneBarHeightOf(const ConversationEntity* conversation) {
    if (!conversation)
        return 40;
    const bool secondLine =
        conversation->tagBuyer.has_value() || conversation->needHumanIntervention.value_or(false);
    const bool thirdLine =
        headerHasText(conversation->agentName) || headerHasText(conversation->groupName);
    // Either extra line alone gives 44 and both together give 52.
    return secondLine && thirdLine ? 52 : secondLine || thirdLine ? 44 : 40;
}

QString ConversationHeader::assignee() const {
    if (!active())
        return {};
    if (active()->agentName)
        return *active()->agentName;
    return active()->groupName.value_or(QString());
}

bool ConversationHeader::closed() const {
    return active() && active()->isClosed.value_or(false);
}

QString ConversationHeader::closedBy() const {
    return active() ? active()->closedBy.value_or(QString()) : QString();
}

QString ConversationHeader::closedAt() const {
    return active()
               ? CustomDateUtils::dateTimeToFullDisplayDate(active()->closedAt.value_or(QString()))
               : QString();
}

QString ConversationHeader::sentiment() const {
    return active() ? active()->sentiment.value_or(QString()) : QString();
}

QString ConversationHeader::sentimentDescription() const {
    return active() ? active()->sentimentDescription.value_or(QString()) : QString();
}

bool ConversationHeader::isSyncing(const MonitorSyncBuyerState& state) const {
    return active() && state.buyerIds.contains(active()->buyerId);
}
