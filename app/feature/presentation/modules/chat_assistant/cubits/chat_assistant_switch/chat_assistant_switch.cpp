/*
 * Moves the wide page between list, preview and form, and keeps the detail and list holders in
 * step with it. Opening a row or finishing a save first switches the view to the preview and then
 * loads the configuration by id. State changes of the view and detail holders are passed on as
 * this object's own signals, so QML reads the derived properties again. The holders are guarded
 * pointers, and each move checks those it needs and does nothing if one is missing.
 */
#include "cubits/chat_assistant_switch/chat_assistant_switch.h"

#include "core/services/ui_context.h"
#include "cubits/chat_assistant_detail/chat_assistant_detail_cubit.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/chat_assistants/chat_assistants_cubit.h"
#include "feature/domain/entities/chat_assistant/prompt_ai_param.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QVariantList namedEntries(const auto& entries) {
    QVariantList shown;
    for (const auto& entry : entries)
        shown.append(QVariantMap{{u"name"_s, entry.name}, {u"description"_s, entry.description}});
    return shown;
}

} // namespace

ChatAssistantSwitch::ChatAssistantSwitch(QObject* parent)
    : QObject(parent) {}

void ChatAssistantSwitch::setView(ChatAssistantViewCubit* view) {
    if (m_view == view)
        return;
    // Without this, the replaced holder would keep raising viewChanged for a view no longer shown
    // here.
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    if (m_view)
        connect(m_view, &CubitBase::stateChanged, this, &ChatAssistantSwitch::viewChanged);
    emit holdersChanged();
    emit viewChanged();
}

bool ChatAssistantSwitch::inPreview() const {
    return m_view && m_view->state().view == ChatAssistantViewState::preview;
}

bool ChatAssistantSwitch::inForm() const {
    return m_view && (m_view->state().view == ChatAssistantViewState::add ||
                      m_view->state().view == ChatAssistantViewState::edit);
}

void ChatAssistantSwitch::setDetail(ChatAssistantDetailCubit* detail) {
    if (m_detail == detail)
        return;
    if (m_detail)
        disconnect(m_detail, nullptr, this, nullptr);
    m_detail = detail;
    if (m_detail)
        connect(m_detail, &CubitBase::stateChanged, this, &ChatAssistantSwitch::shownChanged);
    emit holdersChanged();
    emit shownChanged();
}

QVariantMap ChatAssistantSwitch::shown() const {
    // A loading or failed state has no detail, so the map is empty then too, not only before the
    // first load.
    if (!m_detail || !m_detail->state().detail)
        return {};
    const AppLocalizations* texts = UiContext::instance().localizations();
    if (texts)
        return shownOf(*m_detail->state().detail, *texts);
    // With no screen texts available, a set is looked up just for this read; it lives until the
    // map has been built.
    const std::unique_ptr<AppLocalizations> fallback = AppLocalizations::lookup(u"id"_s);
    return shownOf(*m_detail->state().detail, *fallback);
}

QVariantMap ChatAssistantSwitch::shownOf(const ChatAssistantDetailEntity& detail,
                                         const AppLocalizations& l10n) {
    QStringList chips;
    if (detail.modeAutoReply.value_or(false))
        chips.append(u"Auto Reply"_s);
    if (detail.modeAssistOnly.value_or(false))
        chips.append(u"Assist Only"_s);
    // The schedule chip is added whatever the modes are, so there is at least one chip; with both
    // modes on there are three, and this one comes last.
    chips.append(record_texts::assistantDays(detail, l10n) + u' ' + detail.getTimeTitle());
    QVariantList stores;
    for (const ChannelStoreEntity& store : detail.stores.value_or(QList<ChannelStoreEntity>{})) {
        const QString full = store.storeName.value_or(QString());
        // The tip carries the full name only when it is longer than 20 characters: a name of 20
        // gets an empty tip, one of 21 gets itself.
        stores.append(QVariantMap{{u"name"_s, store.getStoreNameWithLimit()},
                                  {u"tip"_s, full.size() > 20 ? full : QString()},
                                  {u"thumb"_s, store.imageThumb.value_or(QString())}});
    }
    return {
        {u"id"_s, detail.id},
        {u"title"_s, detail.title.value_or(QString())},
        {u"chips"_s, chips},
        {u"stores"_s, stores},
        {u"fallback"_s, detail.fallback.value_or(QStringList{})},
        {u"instructions"_s,
         namedEntries(detail.customInstructions.value_or(QList<CustomInstructionEntity>{}))},
        {u"charts"_s, namedEntries(detail.charts.value_or(QList<ChartEntity>{}))},
        // The answers by their JSON names, for the read-only question sections.
        {u"prompt"_s, detail.toPromptAIParam().toJson().toVariantMap()},
    };
}

void ChatAssistantSwitch::open(const QVariant& row) {
    // The row comes from QML as a plain variant, so one that can't become a list entity is ignored
    // before the view moves.
    if (!m_view || !m_detail || !row.canConvert<ChatAssistantEntity>())
        return;
    const ChatAssistantEntity entity = row.value<ChatAssistantEntity>();
    m_view->toPreviewView(entity);
    m_detail->getChatAssistantDetail(entity.id);
}

bool ChatAssistantSwitch::edit() {
    // While a configuration is being loaded again its state has no detail, so Edit is refused
    // until the answer arrives.
    if (!m_view || !m_detail || !m_detail->state().succeeded() || !m_detail->state().detail)
        return false;
    m_view->toEditView(*m_detail->state().detail);
    return true;
}

void ChatAssistantSwitch::reload() {
    // A loading state carries an id as well, so the failed check keeps a repeated press from
    // starting the load again while one is under way.
    if (m_detail && m_detail->state().failed() && m_detail->state().id)
        m_detail->getChatAssistantDetail(*m_detail->state().id);
}

void ChatAssistantSwitch::toList() {
    if (m_view)
        m_view->toListView();
}

void ChatAssistantSwitch::toAdd() {
    if (m_view)
        m_view->toAddView();
}

void ChatAssistantSwitch::cancelForm() {
    if (!m_view)
        return;
    const ChatAssistantViewState& state = m_view->state();
    // Only an edit that still knows its list row can return to the preview; adding, or an edit
    // without a row, ends at the list.
    if (state.view == ChatAssistantViewState::edit && state.chatAssistant)
        m_view->toPreviewView(*state.chatAssistant);
    else
        m_view->toListView();
}

void ChatAssistantSwitch::saved(const ChatAssistantDetailEntity& saved, bool isNew) {
    if (!m_view || !m_detail || !m_list)
        return;
    // The preview entry is derived from the saved configuration, so the view can move before the
    // load below has answered.
    m_view->toPreviewView(saved.toChatAssistantEntity());
    // This replaces the detail holder's state, so `saved` must not refer into it;
    // AssistantFormSave passes its own copy, which stays valid for the list step that follows.
    m_detail->getChatAssistantDetail(saved.id);
    if (isNew)
        m_list->add(saved);
    else
        m_list->update(saved);
}
