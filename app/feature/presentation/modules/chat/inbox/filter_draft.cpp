/*
 * Copies four fields of the inbox query into m_values, lets QML edit that copy, and builds a new
 * query from it when a load is asked for. Data comes in through valuesOf() at component completion
 * and goes out through submitQuery(), which resetQuery() also uses, with empty values. The draft
 * does not follow later changes of the query; submitting merges it into the holder's param as it
 * is at that moment.
 */
#include "inbox/filter_draft.h"

#include "core/utils/detached_task.h"

namespace {

// Null and undefined from QML become no value, while "" stays a present text, so the getters can
// tell the two apart.
std::optional<QString> textOrNone(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toString();
}

QVariant variantOf(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

} // namespace

FilterDraft::Values FilterDraft::valuesOf(const ConversationParam& query) {
    return {query.status, query.storeIds.value_or(QStringList()),
            query.tagIds.value_or(QStringList()), query.sentiment};
}

ConversationParam FilterDraft::submitQuery(const ConversationParam& current, const Values& values) {
    ConversationParam::Changes changes;
    changes.storeIds = values.storeIds;
    changes.tagIds = values.tagIds;
    // Absent and "" both end as a cleared status: with no text to set, the nullable flag asks
    // copyWith() to drop the old one. Sentiment follows the same rule.
    if (values.status && !values.status->isEmpty())
        changes.status = values.status;
    else
        changes.nullableStatus = true;
    if (values.sentiment && !values.sentiment->isEmpty())
        changes.sentiment = values.sentiment;
    else
        changes.nullableSentiment = true;
    return current.copyWith(changes);
}

ConversationParam FilterDraft::resetQuery(const ConversationParam& current) {
    return submitQuery(current, Values{});
}

QVariant FilterDraft::status() const {
    return variantOf(m_values.status);
}

void FilterDraft::setStatus(const QVariant& status) {
    m_values.status = textOrNone(status);
    emit changed();
}

void FilterDraft::setStoreIds(const QStringList& ids) {
    m_values.storeIds = ids;
    emit changed();
}

void FilterDraft::setTagIds(const QStringList& ids) {
    m_values.tagIds = ids;
    emit changed();
}

QVariant FilterDraft::sentiment() const {
    return variantOf(m_values.sentiment);
}

void FilterDraft::setSentiment(const QVariant& sentiment) {
    m_values.sentiment = textOrNone(sentiment);
    emit changed();
}

void FilterDraft::onSubmit() {
    if (m_buyers)
        runDetached(m_buyers->getConversationList(submitQuery(m_buyers->state().param, m_values)));
}

void FilterDraft::onReset() {
    if (m_buyers)
        runDetached(m_buyers->getConversationList(resetQuery(m_buyers->state().param)));
}

void FilterDraft::componentComplete() {
    if (!m_buyers)
        m_buyers = providedHolder<BuyersCubit>(this);
    if (m_buyers) {
        // Overwrites whatever QML assigned to the draft before completion.
        m_values = valuesOf(m_buyers->state().param);
        emit changed();
    }
}
