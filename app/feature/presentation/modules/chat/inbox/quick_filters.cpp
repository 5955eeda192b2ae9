/*
 * Maps chips to query changes and shows which chips match the current query. A tap goes through
 * onFilter() to filterQuery(), and the resulting query is handed to the list's holder; the
 * holder's state changes then come back through setBuyers()'s connection and are turned into a bit
 * mask by activeChips(). m_shownChips remembers the last mask announced, so that unrelated state
 * changes stay silent.
 */
#include "inbox/quick_filters.h"

#include "core/utils/detached_task.h"

namespace {

// Chips are cast from 0 to chipCount - 1, so the enum must number its values from 0 without gaps.
constexpr int chipCount = int(EnumNames<QuickFilterBuyerEnum>::values.size());

bool setsStatus(QuickFilterBuyerEnum chip) {
    return queryField(chip) == QLatin1String("status");
}

} // namespace

bool QuickFilters::isActive(QuickFilterBuyerEnum chip, const std::optional<QString>& sentiment,
                            const std::optional<QString>& status) {
    const QString value = filterValue(chip);
    // With neither field set, a chip with an empty value is active; the comparisons below would
    // miss it, as an absent optional never equals "".
    if (!status && !sentiment && value.isEmpty())
        return true;
    if (setsStatus(chip))
        return status == value;
    return sentiment == value;
}

std::optional<ConversationParam> QuickFilters::filterQuery(const ConversationParam& current,
                                                           QuickFilterBuyerEnum chip) {
    const QString value = filterValue(chip);
    // An absent status is not the empty value: "All" reloads even while it is active.
    if (current.status == value || current.sentiment == value)
        return std::nullopt;
    ConversationParam::Changes changes;
    // The chip's own field is set, or cleared for an empty value, and the other field is cleared
    // in both branches, so the two never filter together.
    if (setsStatus(chip)) {
        if (value.isEmpty())
            changes.nullableStatus = true;
        else
            changes.status = value;
        changes.nullableSentiment = true;
    } else {
        changes.sentiment = value;
        changes.nullableStatus = true;
    }
    return current.copyWith(changes);
}

QString QuickFilters::countSuffix(int count) {
    if (count <= 0)
        return {};
    if (count > 99)
        return QStringLiteral(" (99+)");
    return QStringLiteral(" (%1)").arg(count);
}

void QuickFilters::setBuyers(BuyersCubit* buyers) {
    if (m_buyers == buyers)
        return;
    // Otherwise the former holder's states would still trigger the check below.
    if (m_buyers)
        disconnect(m_buyers, nullptr, this, nullptr);
    m_buyers = buyers;
    if (m_buyers)
        connect(m_buyers, &CubitBase::stateChanged, this, [this] {
            if (const int chips = activeChips(); chips != m_shownChips) {
                m_shownChips = chips;
                emit activeChipsChanged();
            }
        });
    m_shownChips = activeChips();
    emit buyersChanged();
    emit activeChipsChanged();
}

int QuickFilters::activeChips() const {
    if (!m_buyers)
        return 0;
    const ConversationParam& param = m_buyers->state().param;
    int chips = 0;
    // If chips 0 and 2 match, the mask is 1 + 4 = 5.
    for (int chip = 0; chip < chipCount; ++chip)
        if (isActive(QuickFilterBuyerEnum(chip), param.sentiment, param.status))
            chips |= 1 << chip;
    return chips;
}

void QuickFilters::onFilter(int chip) {
    // QML passes a plain number, so its range is checked before the cast to the enum.
    if (!m_buyers || chip < 0 || chip >= chipCount)
        return;
    if (std::optional<ConversationParam> query =
            filterQuery(m_buyers->state().param, QuickFilterBuyerEnum(chip)))
        runDetached(m_buyers->getConversationList(*query, false, false, true));
}

void QuickFilters::componentComplete() {
    // A holder already set from QML is kept.
    if (!m_buyers)
        setBuyers(providedHolder<BuyersCubit>(this));
}
