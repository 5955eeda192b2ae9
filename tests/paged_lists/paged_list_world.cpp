/*
 * Builds one of five lists that load in pages and wraps it in a PagedList, so that the same calls
 * can drive any of them. Each builder fills the fake backend first, then makes the cubits, and
 * returns closures that read the ids on the backend, load, load more, tell whether the list is at
 * rest and delete a row. The closures hold plain pointers: the shared pointer in the last field
 * keeps the cubits alive, while the backend belongs to the AgentWorld, which must outlive the
 * PagedList.
 */
#include "paged_list_world.h"

#include "cubits/agent_list/agent_list_cubit.h"
#include "cubits/auto_reply/auto_reply_cubit.h"
#include "cubits/category_list/category_list_cubit.h"
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/delete_auto_reply/delete_auto_reply_cubit.h"
#include "cubits/group/group_cubit.h"
#include "cubits/quick_reply/quick_reply_cubit.h"
#include "cubits/quick_reply_list/quick_reply_list_cubit.h"
#include "cubits/update_category/update_category_cubit.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"
#include "feature/domain/usecases/auto_reply/change_status_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/delete_multi_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/get_auto_reply_list_use_case.h"
#include "feature/domain/usecases/category/add_category_use_case.h"
#include "feature/domain/usecases/category/delete_category_use_case.h"
#include "feature/domain/usecases/category/edit_category_use_case.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/group/delete_group_use_case.h"
#include "feature/domain/usecases/group/delete_multi_group_use_case.h"
#include "feature/domain/usecases/quick_reply/add_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/delete_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/edit_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/get_quick_reply_list_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "feature/domain/usecases/user/delete_agent_use_case.h"
#include "feature/domain/usecases/user/resend_email_verification_agent_use_case.h"
#include "support/appear_limit.h"
#include "support/quick_reply_seed.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the fake backend's table and not the app's state, so it gives the ids a fully loaded list
// can be compared with. A row without the key would count as 0.
QList<qint64> idsOf(const JsonTable& table, const char* key) {
    QList<qint64> ids;
    for (const QJsonObject& row : table.rows())
        ids.append(row.value(QLatin1String(key)).toInteger());
    return ids;
}

// Keeps the order of the rows and any duplicates, so a row shown twice after loading a page stays
// visible to the caller.
template <typename Rows, typename KeyOf>
QList<qint64> keys(const Rows& rows, KeyOf keyOf) {
    QList<qint64> ids;
    for (const auto& row : rows)
        ids.append(keyOf(row));
    return ids;
}

PagedList groups(AgentWorld& world) {
    world.groups(30);
    auto list = std::make_shared<GroupCubit>(
        world.get<AgentGroupUseCase>(), world.get<DeleteGroupUseCase>(),
        world.get<DeleteMultiGroupUseCase>(), world.get<AccountHelper>());
    // The closures read state() through this pointer at each call, so they see the current state
    // and not a copy from when the list was built.
    GroupCubit* holder = list.get();
    FakeWorld* backend = &world.backend().world();
    // The values are matched to the fields by position, so all five builders must keep this order:
    // two paths, backend ids, load, load more, at rest, has more, shown ids, delete, owner.
    return {u"groups"_s,
            u"groups"_s,
            [backend] { return idsOf(backend->groups, "group_id"); },
            [holder] { holder->load(); },
            [holder] { holder->loadMore(); },
            [holder] {
                // A delete runs on the same cubit as the load, so a loaded status alone does not
                // mean that nothing is under way.
                return holder->state().status == DataStatusEnum::loaded &&
                       !holder->state().deleting();
            },
            [holder] { return holder->state().hasMore; },
            [holder] { return keys(holder->state().rows, [](auto& g) { return g.groupId; }); },
            [holder](qint64 id) { holder->deleteGroup(id); },
            list};
}

PagedList agents(AgentWorld& world) {
    // The signed-in Super Admin and 29 agents.
    world.team(29);
    auto list = std::make_shared<AgentListCubit>(
        world.get<AgentListUseCase>(), world.get<DeleteAgentUseCase>(),
        world.get<AgentGroupUseCase>(), world.get<ResendEmailVerificationAgentUseCase>(),
        world.get<AccountHelper>());
    // Set before the first load. With 30 users, pages of 10 make three of them, so there is
    // something left for loadMore.
    list->setPageSize(10);
    AgentListCubit* holder = list.get();
    FakeWorld* backend = &world.backend().world();
    return {u"user/list"_s,
            u"user/list"_s,
            [backend] { return idsOf(backend->users, "user_id"); },
            [holder] { holder->load(); },
            [holder] { holder->loadMore(); },
            [holder] {
                // Single and bulk work have flags of their own, and both must be clear besides the
                // finished load.
                return holder->state().status == DataStatusEnum::loaded &&
                       !holder->state().busy() && !holder->state().bulkDeleting;
            },
            [holder] { return holder->state().hasMore; },
            [holder] { return keys(holder->state().rows, [](auto& a) { return a.userId; }); },
            [holder](qint64 id) { holder->deleteAgent(id); },
            list};
}

// The list works on the pages and writes cubits through plain pointers. It is declared last, so it
// is destroyed before the two it points to.
struct CategoryHolders {
    CategoryQuickReplyCubit pages;
    UpdateCategoryCubit writes;
    CategoryListCubit list;

    explicit CategoryHolders(AgentWorld& world)
        : pages(world.get<GetCategoryListUseCase>())
        , writes(world.get<AddCategoryUseCase>(), world.get<EditCategoryUseCase>(),
                 world.get<DeleteCategoryUseCase>()) {
        // The pointers lead into this same object, so it has to stay where it was built;
        // make_shared constructs it in place.
        list.setCategories(&pages);
        list.setWrites(&writes);
    }
};

PagedList categories(AgentWorld& world) {
    FakeWorld* backend = &world.backend().world();
    // Both tables are emptied, so that the forty categories below are the only ones and no seeded
    // row mixes in with their ids.
    backend->quickReplies.removeWhere([](const QJsonObject&) { return true; });
    backend->categories.removeWhere([](const QJsonObject&) { return true; });
    // The rows are inserted without a category_id. The ids are read back from the table later and
    // not assumed to be 1 to 40.
    for (int n = 1; n <= 40; ++n)
        backend->categories.insert(
            {{u"category_name"_s, u"Kategori %1"_s.arg(n)}, {u"is_active"_s, true}});
    auto holders = std::make_shared<CategoryHolders>(world);
    CategoryHolders* h = holders.get();
    return {u"category_chat"_s,
            u"category_chat"_s,
            [backend] { return idsOf(backend->categories, "category_id"); },
            [h] { h->list.reload(); },
            [h] { h->list.loadMore(); },
            [h] {
                // Loading and deleting are done by different cubits here, so the list is at rest
                // only when both of them are.
                return !h->list.state().loading && !h->list.state().loadingMore &&
                       !h->writes.state().loading();
            },
            [h] { return h->list.state().hasMore; },
            [h] { return keys(h->list.state().categories, [](auto& c) { return c.categoryId; }); },
            [h](qint64 id) {
                // The delete takes the whole entity, so the id is looked up among the loaded rows.
                // An id on a page that is not loaded yet deletes nothing.
                for (const CategoryEntity& category : h->list.state().categories)
                    if (category.categoryId == id)
                        h->writes.deleteCategory(category);
            },
            holders};
}

// As with the categories, the list is declared after the cubits it points to and goes before them.
struct TemplateHolders {
    QuickReplyCubit pages;
    UpdateQuickReplyCubit writes;
    QuickReplyListCubit list;

    explicit TemplateHolders(AgentWorld& world)
        : pages(world.get<AgentGroupUseCase>(), world.get<GetQuickReplyListUseCase>())
        , writes(world.get<AddQuickReplyUseCase>(), world.get<EditQuickReplyUseCase>(),
                 world.get<DeleteQuickReplyUseCase>(), world.get<UploadImageUseCase>(),
                 world.get<GetShortcutListUseCase>())
        , list(world.get<AccountHelper>()) {
        // Linked before the wait below, which runs the event loop: answers can arrive while this
        // constructor is still running. If the groups do not come in time, a warning is printed
        // and the holders are built all the same.
        list.setTemplates(&pages);
        list.setWrites(&writes);
        // The group load starts with the holder: let it end before the list's pages.
        if (!QTest::qWaitFor([this] { return pages.state().kind == QuickReplyState::groupData; },
                             appearLimitMs))
            qWarning("the agent groups never arrived");
    }
};

PagedList templates(AgentWorld& world) {
    FakeWorld* backend = &world.backend().world();
    seedNumberedTemplates(*backend, 40);
    auto holders = std::make_shared<TemplateHolders>(world);
    TemplateHolders* h = holders.get();
    // The first path has -1 filled in where the second has its {categoryId} placeholder. In the
    // other four lists the two are the same.
    return {u"quick-reply/category/-1"_s,
            u"quick-reply/category/{categoryId}"_s,
            [backend] { return idsOf(backend->quickReplies, "fr_id"); },
            [h] { h->list.reload(); },
            [h] { h->list.loadMore(); },
            [h] {
                return !h->list.state().loading && !h->list.state().loadingMore &&
                       !h->writes.state().loading();
            },
            [h] { return h->list.state().hasMore; },
            [h] { return keys(h->list.state().quickReplies, [](auto& t) { return t.frId; }); },
            [h](qint64 id) {
                // Works on the loaded rows only, so load the page that holds the id before
                // deleting it.
                for (const QuickReplyEntity& row : h->list.state().quickReplies)
                    if (row.frId == id)
                        h->writes.deleteQuickReply(row);
            },
            holders};
}

// Nothing else here joins these two cubits: without the connection made in the constructor, a
// deleted row would stay in the list until the next load.
struct AutoReplyHolders {
    AutoReplyCubit list;
    DeleteAutoReplyCubit deletes;

    explicit AutoReplyHolders(AgentWorld& world)
        : list(world.get<GetChannelStoresUseCase>(), world.get<GetAutoReplyListUseCase>(),
               world.get<ChangeStatusAutoReplyUseCase>())
        , deletes(world.get<DeleteAutoReplyUseCase>(), world.get<DeleteMultiAutoReplyUseCase>()) {
        // As the screen does: a done delete takes its rows out of the list.
        QObject::connect(&deletes, &CubitBase::stateChanged, &list, [this] {
            // A failed delete changes the state too, but must leave its rows in the list.
            if (deletes.state().succeeded())
                list.removeTemplates(deletes.state().ids);
        });
    }
};

PagedList autoReplies(AgentWorld& world) {
    FakeWorld* backend = &world.backend().world();
    backend->autoReplies.removeWhere([](const QJsonObject&) { return true; });
    // All forty share one channel and one store and differ by their text, "Balasan 1" to "Balasan
    // 40", besides their ids.
    for (int n = 1; n <= 40; ++n)
        backend->autoReplies.insert({{u"channel_id"_s, 64},
                                     {u"store_id"_s, 601},
                                     {u"store_name"_s, u"Batik Nusantara"_s},
                                     {u"content"_s, u"Balasan %1"_s.arg(n)},
                                     {u"image"_s, QJsonValue::Null},
                                     {u"type_reply"_s, u"responder"_s},
                                     {u"is_active"_s, true}});
    auto holders = std::make_shared<AutoReplyHolders>(world);
    AutoReplyHolders* h = holders.get();
    return {u"autoreply"_s,
            u"autoreply"_s,
            [backend] { return idsOf(backend->autoReplies, "auto_reply_id"); },
            [h] { h->list.getAutoReplyData(); },
            [h] { h->list.loadMore(); },
            [h] {
                // The kind must be listData before the rows count as loaded. The deletes cubit is
                // asked as well, since its work does not show in the list's own flags.
                return h->list.state().kind == AutoReplyState::listData &&
                       !h->list.state().loadingMore && !h->deletes.state().loading();
            },
            [h] { return h->list.state().hasMore; },
            [h] { return keys(h->list.state().templates, [](auto& t) { return t.autoReplyId; }); },
            [h](qint64 id) { h->deletes.deleteAutoReply(id); },
            holders};
}

} // namespace

// Any kind but the four named gives the auto replies, so a new kind needs its own branch before
// the last line. Building a list refills the world's tables: asking for categories after templates
// in the same world would empty the templates on the backend.
PagedList pagedList(AgentWorld& world, const QString& kind) {
    if (kind == u"groups")
        return groups(world);
    if (kind == u"agents")
        return agents(world);
    if (kind == u"categories")
        return categories(world);
    if (kind == u"templates")
        return templates(world);
    return autoReplies(world);
}
