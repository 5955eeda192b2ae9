/*
 * Turns tables of item names into presses, waits and pictures. tourAreas picks the tables by
 * layout and access; TourWalk opens an area, then for each step presses the way in, waits for the
 * expected name, photographs it and closes it if the step says how. Steps build on the window as
 * the one before left it, so their order matters. Every wait has a limit, and the first failure is
 * kept as text, photographed and passed up as false, which ends the walk.
 */
#include "tour_walk.h"

#include "home_tree.h"

#include <QMetaMethod>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Limits a single wait, not a whole step. A press waits twice, for the item to show and to settle,
// so a step with one press and autoClose can take 60 seconds, pictures aside: two waits to press,
// one to appear and one to close.
constexpr int stepLimitMs = 15000;

// The conversation step has no close, so the chat stays open and the steps appended after it press
// buttons inside it. Moving one of them before buyerItem0 would leave it without its button.
QList<TourStep> desktopInboxSteps(bool fullAccess) {
    QList<TourStep> steps{
        {{u"actionsChatButton"_s}, u"actionsChatMenu"_s, {autoClose}, u"chat_menu"_s},
        {{u"actionsChatButton"_s, u"actionsViews"_s},
         u"viewsScreen"_s,
         {u"viewsClose"_s},
         u"views"_s},
        {{u"filterBuyersButton"_s}, u"filterChatContent"_s, {u"filterClose"_s}, u"filter"_s},
        {{u"buyerItem0"_s}, u"messageOppositeBox"_s, {}, u"conversation"_s},
    };
    // Added for full access alone: where the menu lacks the entry, press() would time out and fail
    // the walk.
    if (fullAccess)
        steps.append({{u"headerActionsBuyerButton"_s, u"actionAssignTo"_s},
                      u"assignChatDialog"_s,
                      {autoClose},
                      u"assign"_s});
    // Left by the cancel button, since the quick reply step after it still needs the open
    // conversation.
    steps.append({{u"headerActionsBuyerButton"_s, u"actionClose"_s},
                  u"closeChatDialog"_s,
                  {u"closeChatCancel"_s},
                  u"close_chat"_s});
    steps.append({{u"attachmentQuickReply"_s},
                  u"shortcutMenuTablet"_s,
                  {u"shortcutClose"_s},
                  u"quick_reply_menu"_s});
    return steps;
}

QList<TourArea> desktopAreas(bool fullAccess) {
    // With -1 as desktop entry, openArea presses the listed names instead of opening a module.
    const TourArea inbox{
        u"inbox"_s, -1, -1, {u"railChat"_s}, u"buyerListView"_s, desktopInboxSteps(fullAccess)};
    // The two numbers are the desktop entry and the phone tile. Both go to openModule in either
    // layout, so the desktop and phone tables have to agree on them.
    const TourArea quickReplies{u"quick_replies"_s,
                                2,
                                4,
                                {},
                                u"quickReplyScreen"_s,
                                {
                                    {{u"quickReplyAddButton"_s},
                                     u"addQuickReplyScreen"_s,
                                     {u"quickReplyFormBack"_s},
                                     u"form"_s},
                                    {{u"quickReplyCategoriesButton"_s},
                                     u"categoryQuickReplyDialog"_s,
                                     {autoClose},
                                     u"categories"_s},
                                }};
    if (!fullAccess)
        return {inbox, quickReplies};
    // The second step changes the tab and stays there, so the same agentGroupAddNew button opens
    // the agent dialog before it and the group dialog after it.
    const TourArea agentsAndGroups{
        u"agents_groups"_s,
        0,
        1,
        {},
        u"agentListScreen"_s,
        {
            {{u"agentGroupAddNew"_s}, u"addAgentDialog"_s, {autoClose}, u"add_agent"_s},
            {{u"agentGroupTabGroup"_s}, u"groupScreen"_s, {}, u"groups"_s},
            {{u"agentGroupAddNew"_s}, u"addGroupDialog"_s, {autoClose}, u"add_group"_s},
        }};
    // The steps form a chain: the store list stays open while the connect screen and the authorize
    // dialog are opened from it. The last step goes back to the channel choice and takes no
    // picture, as its shot is empty.
    const TourArea channels{
        u"channels"_s,
        1,
        3,
        {},
        u"channelScreen"_s,
        {
            {{u"channelItem0"_s}, u"channelStoreList"_s, {}, u"stores"_s},
            {{u"channelStoreListAdd"_s},
             u"omnichannelScreen"_s,
             {u"omnichannelReturn"_s},
             u"connect"_s},
            {{u"channelStoreName"_s}, u"authorizeChannelDialog"_s, {autoClose}, u"authorize"_s},
            {{u"channelStoreListReturn"_s}, u"channelChoiceTitle"_s, {}, QString()},
        }};
    // The form is left open for the shortcut dialog. The last step then goes back and takes the
    // first row as proof that the list is there again.
    const TourArea autoReplies{
        u"auto_replies"_s,
        3,
        5,
        {},
        u"autoReplyScreen"_s,
        {
            {{u"autoReplyAddButton"_s}, u"addAutoResponderScreen"_s, {}, u"form"_s},
            {{u"autoReplyFormMessageShortcut"_s},
             u"shortcutAutoReplyDialog"_s,
             {u"shortcutClose"_s},
             u"shortcuts"_s},
            {{u"autoReplyFormBack"_s}, u"autoReplyRow0"_s, {}, QString()},
        }};
    // Two names close the form: its back button, then the submit button of the question that
    // follows. The wait for the form to go comes after both.
    const TourArea assistant{u"assistant"_s,
                             4,
                             6,
                             {},
                             u"chatAssistantScreen"_s,
                             {
                                 {{u"chatAssistantAddButton"_s},
                                  u"chatAssistantFormView"_s,
                                  {u"chatAssistantFormBack"_s, u"confirmationSubmit"_s},
                                  u"form"_s},
                             }};
    const TourArea profile{
        u"profile"_s,           -1, -1, {u"avatarMenuButton"_s, u"avatarMenuEditProfile"_s},
        u"editProfileScreen"_s, {}};
    const TourArea settings{
        u"settings"_s,       -1, -1, {u"avatarMenuButton"_s, u"avatarMenuSettings"_s},
        u"settingsScreen"_s, {}};
    return {inbox,       agentsAndGroups, channels, quickReplies,
            autoReplies, assistant,       profile,  settings};
}

// With full access both layouts give eight areas: phones split agents and groups in two and have
// no profile area.
QList<TourArea> phoneAreas(bool fullAccess) {
    // The last step presses nothing: it finds the chat page that buyerItem0 left open and closes
    // it, so that the next area does not start from a conversation.
    const TourArea inbox{
        u"inbox"_s,
        -1,
        -1,
        {u"bottomNavChat"_s},
        u"buyerListView"_s,
        {
            {{u"actionsChatButton"_s}, u"actionsChatMenu"_s, {autoClose}, u"chat_menu"_s},
            {{u"actionsChatButton"_s, u"actionsViews"_s},
             u"viewsScreen"_s,
             {u"viewsClose"_s},
             u"views"_s},
            {{u"filterBuyersButton"_s}, u"filterChatContent"_s, {u"filterClose"_s}, u"filter"_s},
            {{u"buyerItem0"_s}, u"messageOppositeBox"_s, {}, u"conversation"_s},
            {{u"attachmentMenuButton"_s},
             u"attachmentMenu"_s,
             {u"attachmentMenuClose"_s},
             u"attachment_menu"_s},
            {{}, u"chatDetailPage"_s, {autoClose}, QString()},
        }};
    const TourArea quickReplies{
        u"quick_replies"_s,
        2,
        4,
        {},
        u"quickReplyMobileScreen"_s,
        {
            {{u"quickReplyMobileFilter"_s}, u"quickReplyFilterPanel"_s, {autoClose}, u"filter"_s},
            {{u"quickReplyMobileAdd"_s},
             u"addQuickReplyMobileScreen"_s,
             {u"quickReplyFormMobileBack"_s},
             u"form"_s},
        }};
    if (!fullAccess)
        return {inbox, quickReplies};
    const TourArea agents{
        u"agents"_s,
        0,
        1,
        {},
        u"agentListMobileScreen"_s,
        {
            {{u"agentFilterButton"_s}, u"agentFilterSheet"_s, {autoClose}, u"filter"_s},
            {{u"agentAddNew"_s}, u"addAgentMobilePage"_s, {autoClose}, u"add"_s},
        }};
    // Shares desktop entry 0 with the agents; the phone tile, 2 instead of 1, tells them apart.
    const TourArea groups{u"groups"_s,
                          0,
                          2,
                          {},
                          u"groupMobileScreen"_s,
                          {
                              {{u"groupAddNew"_s}, u"addGroupMobilePage"_s, {autoClose}, u"add"_s},
                          }};
    // The connect sheet is recognised by its own close button, so one name serves as sign and as
    // way out. The last step presses nothing to open and leaves the store page by its back button.
    const TourArea channels{
        u"channels"_s,
        1,
        3,
        {},
        u"channelMobileScreen"_s,
        {
            {{u"channelMobileItem1"_s}, u"storeMobileScreen"_s, {}, u"stores"_s},
            {{u"storeAddNew"_s}, u"connectSheetClose"_s, {u"connectSheetClose"_s}, u"connect"_s},
            {{u"storeFilterButton"_s}, u"storeFilterSheet"_s, {autoClose}, u"filter"_s},
            {{}, u"storeMobileScreen"_s, {u"channelAppBarBack"_s}, QString()},
        }};
    const TourArea autoReplies{
        u"auto_replies"_s,
        3,
        5,
        {},
        u"autoReplyMobileScreen"_s,
        {
            {{u"autoReplyMobileFilter"_s}, u"autoReplyFilterSheet"_s, {autoClose}, u"filter"_s},
            {{u"autoReplyMobileAdd"_s},
             u"addAutoResponderMobileScreen"_s,
             {u"autoReplyFormMobileBack"_s},
             u"form"_s},
        }};
    const TourArea assistant{u"assistant"_s,
                             4,
                             6,
                             {},
                             u"chatAssistantMobileScreen"_s,
                             {
                                 {{u"chatAssistantAddButton"_s},
                                  u"chatAssistantFormPage"_s,
                                  {u"chatAssistantFormMobileBack"_s, u"confirmationSubmit"_s},
                                  u"form"_s},
                             }};
    // The chat tab comes first because the menu button that opens the drawer is looked for in the
    // home app bar.
    const TourArea settings{u"settings"_s,
                            -1,
                            -1,
                            {u"bottomNavChat"_s, u"homeAppBarMenu"_s, u"drawerSettings"_s},
                            u"settingsMobileScreen"_s,
                            {}};
    return {inbox, agents, groups, channels, quickReplies, autoReplies, assistant, settings};
}

} // namespace

QList<TourArea> tourAreas(bool phone, bool fullAccess) {
    return phone ? phoneAreas(fullAccess) : desktopAreas(fullAccess);
}

// Keeps a reference to the tree, which has to outlive the walk; the prefix is the walk's own.
TourWalk::TourWalk(const HomeTree& tree, QString prefix)
    : m_tree(tree)
    , m_prefix(std::move(prefix)) {}

bool TourWalk::walk(const QList<TourArea>& areas) {
    for (const TourArea& area : areas)
        if (!walk(area))
            return false;
    return true;
}

// An area is not closed at the end: the next one is opened from wherever the last step left the
// window.
bool TourWalk::walk(const TourArea& area) {
    if (!openArea(area))
        return false;
    shoot(area.name);
    for (const TourStep& each : area.steps)
        if (!step(area.name, each))
            return false;
    return true;
}

bool TourWalk::openArea(const TourArea& area) {
    // Decided by the desktop entry on phones too, since the tables give modules both numbers.
    if (area.desktopEntry >= 0) {
        if (!m_tree.openModule(area.desktopEntry, area.phoneTile, area.screen))
            return fail(u"the module %1 did not open"_s.arg(area.name));
    } else {
        for (const QString& name : area.open)
            if (!press(name))
                return false;
    }
    // An opened module or a finished press is not enough: the steps start once the area's screen
    // itself is shown.
    if (!QTest::qWaitFor([&] { return isShown(area.screen); }, stepLimitMs))
        return fail(u"%1 did not show %2"_s.arg(area.name, area.screen));
    return true;
}

bool TourWalk::step(const QString& area, const TourStep& step) {
    // fail() keeps the first text, so a reason noted inside press(), such as an item not shown,
    // survives this one. This text is used when the click itself was refused.
    for (const QString& name : step.open)
        if (!press(name))
            return fail(u"%1: %2 could not be pressed"_s.arg(area, name));
    if (!QTest::qWaitFor([&] { return isShown(step.shown); }, stepLimitMs))
        return fail(u"%1: %2 did not open"_s.arg(area, step.shown));
    if (!step.shot.isEmpty())
        shoot(area + u'_' + step.shot);
    if (step.close.isEmpty())
        return true;
    for (const QString& name : step.close) {
        // autoClose goes to closeOwn, any other name is pressed. A false from either ends the
        // step.
        if (name == autoClose ? !closeOwn(step.shown) : !press(name))
            return fail(u"%1: %2 could not be closed by %3"_s.arg(area, step.shown, name));
    }
    // Closing may be animated and the press merely starts it. Without this wait the next step
    // could press while the dialog is still there.
    if (!QTest::qWaitFor([&] { return !isShown(step.shown); }, stepLimitMs))
        return fail(u"%1: %2 stayed open"_s.arg(area, step.shown));
    return true;
}

bool TourWalk::press(const QString& name) {
    QQuickItem* target = nullptr;
    if (!QTest::qWaitFor([&] { return (target = m_tree.shownItem(name)) != nullptr; }, stepLimitMs))
        return fail(u"%1 is not shown"_s.arg(name));
    // Looked up again at each poll, because the item may be replaced while a page loads. If it is
    // gone for a moment, settled() gets null, answers false and the wait goes on.
    if (!QTest::qWaitFor([&] { return settled(m_tree.shownItem(name)); }, stepLimitMs))
        return fail(u"%1 kept moving"_s.arg(name));
    return m_tree.clickAt(m_tree.shownItem(name));
}

// Pressed only where it stays: no navigator above it is sliding pages and no popup is opening
// or closing.
bool TourWalk::settled(QQuickItem* target) const {
    if (!target)
        return false;
    // Only stack views that hold the target count; one sliding elsewhere does not delay the press.
    for (QQuickItem* up = target; up; up = up->parentItem())
        if (up->inherits("QQuickStackView") && up->property("busy").toBool())
            return false;
    // A popup sliding in or out still takes the presses beside it.
    const QList<QObject*> all = m_tree.root->findChildren<QObject*>();
    // Popups are not among the target's parent items, so the whole tree is searched. Visible but
    // not opened means a transition is running; a fully open popup passes, as the target may be
    // inside it.
    for (QObject* popup : all)
        if (popup->inherits("QQuickPopup") && popup->property("visible").toBool() &&
            !popup->property("opened").toBool())
            return false;
    return true;
}

// The dialog's own way out: the X of its header, the back of its app bar, else its close().
bool TourWalk::closeOwn(const QString& shown) {
    // Uses find() and not shownItem(), because a popup is an object but not an item.
    QObject* dialog = m_tree.find(shown);
    if (!dialog)
        return false;
    for (const char* way : {"dialogHeaderClose", "appBarBack"}) {
        const QList<QQuickItem*> found = dialog->findChildren<QQuickItem*>(QLatin1String(way));
        // A dialog may hold several buttons of this name, some in hidden pages, so the first one
        // that is really shown is pressed.
        for (QQuickItem* button : found)
            if (QmlTree::shownUp(button))
                return m_tree.clickAt(button);
    }
    // Asked for first because invokeMethod prints a warning for a method that does not exist. Its
    // result tells that the call was made, not that the dialog closed.
    if (dialog->metaObject()->indexOfMethod("close()") >= 0)
        return QMetaObject::invokeMethod(dialog, "close");
    // Last resort for pages with neither button nor close(). Whether the key worked is not known
    // here; the wait in step() finds out.
    QTest::keyClick(m_tree.window(), Qt::Key_Escape);
    return true;
}

bool TourWalk::isShown(const QString& name) const {
    if (m_tree.shownItem(name))
        return true;
    // Items were judged above, so one found here is hidden and must not count. A popup stops
    // counting as soon as its closing starts, while still visible; settled() then holds back the
    // next press until it is gone.
    QObject* popup = m_tree.find(name);
    return popup && !qobject_cast<QQuickItem*>(popup) && popup->property("opened").toBool();
}

// A loading placeholder is on screen: the area's data has not arrived yet.
static bool placeholderShown(QQuickItem* item) {
    // Nothing below a hidden or fully transparent item can be seen, so its children are skipped.
    if (!item->isVisible() || item->opacity() <= 0)
        return false;
    // Compared by its start, because the engine appends a suffix to the class name of a type
    // written in QML.
    if (QByteArray(item->metaObject()->className()).startsWith("CustomShimmer"))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), placeholderShown);
}

void TourWalk::shoot(const QString& name) {
    // Returns before the wait for placeholders as well, so measurements do not include it.
    if (!photograph)
        return;
    // The tour shows each area with its data: a picture waits for the placeholders to go
    // (on a busy machine the data may take long; then the picture shows them after all).
    QQuickItem* content = m_tree.window()->contentItem();
    // Running out of time is no failure: the picture is taken anyway. The warning goes out in the
    // default category and begins with the picture's name, so LogWatch does not take it for a QML
    // fault.
    if (!QTest::qWaitFor([&] { return !placeholderShown(content); }, 15000))
        qWarning("%s: taken while placeholders still show", qPrintable(name));
    // With prefix tour_admin_1280, the filter step of the inbox is saved as
    // tour_admin_1280_inbox_filter.png.
    const QString file = m_prefix + u'_' + name + u".png"_s;
    shots.append(m_tree.screenshot(file));
}

bool TourWalk::fail(const QString& why) {
    // Callers up the chain report again with broader texts, so the first and most exact one is
    // kept, and the picture shows the window as it was then. Returning false lets them write
    // "return fail(...)".
    if (failure.isEmpty()) {
        failure = why;
        shoot(u"failed"_s);
    }
    return false;
}
