/*
 * Saves an auto-reply from the form and loads the categories and shortcuts the form offers. A save
 * runs as a chain: form values become a param, the param is checked, a new image is uploaded
 * first, and its address goes into the param that is then added or updated. Saves and lookups
 * share one state and one failure path, and the two list models are filled from that state, not
 * directly by the requests.
 */
#include "cubits/add_auto_reply/add_auto_reply_cubit.h"

#include "core/utils/whole_pages.h"
#include "cubits/auto_reply/auto_reply_failure.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/quick_reply/shortcut_list_param.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/usecases/auto_reply/add_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/auto_reply/update_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "injection/service_locator.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Used both in the request and for the page reader, so the two cannot disagree about the size of a
// page.
constexpr qint64 responderCategoryPageSize = 100;

// The use case is captured by reference and called for each page, so it has to outlive the whole
// reading.
QCoro::Task<QList<CategoryEntity>> everyResponderCategory(GetCategoryListUseCase& categories) {
    const auto fetch = [&categories](qint64 page) {
        CategoryListParam param;
        param.page = page;
        param.pageSize = responderCategoryPageSize;
        return invokeKeeping(categories, param);
    };
    return whole_pages::read<CategoryEntity>(responderCategoryPageSize, fetch);
}

// Gives nothing for a missing key, a null or a text that is no number: "12" gives 12, "abc" gives
// nothing. This keeps "not given" apart from a real 0, and each caller picks its own default.
std::optional<qint64> formNumber(const QVariantMap& form, const QString& key) {
    const QVariant value = form.value(key);
    bool number = false;
    const qint64 read = value.toLongLong(&number);
    return value.isNull() || !number ? std::nullopt : std::optional(read);
}

// Only a missing or null entry gives nothing; an empty string stays an empty text.
std::optional<QString> formText(const QVariantMap& form, const QString& key) {
    const QVariant value = form.value(key);
    return value.isNull() || !value.isValid() ? std::nullopt : std::optional(value.toString());
}

} // namespace

AddAutoReplyCubit::AddAutoReplyCubit(QObject* parent)
    : AddAutoReplyCubit({di().get<AddAutoReplyResponderUseCase>(),
                         di().get<UpdateAutoReplyResponderUseCase>(),
                         di().get<UploadImageUseCase>(), di().get<GetCategoryListUseCase>(),
                         di().get<GetShortcutListUseCase>()},
                        parent) {}

// Both models get a function that reads a row's id, frId for shortcuts and categoryId for
// categories.
AddAutoReplyCubit::AddAutoReplyCubit(UseCases useCases, QObject* parent)
    : Cubit(AddAutoReplyState{}, parent)
    , m_useCases(useCases)
    , m_shortcuts([](const ShortcutEntity& row) { return row.frId; }, this)
    , m_categories([](const CategoryEntity& row) { return row.categoryId; }, this) {
    // Runs on every state change, so each list is compared first: a state that changes only its
    // kind, with the same rows, leaves both models untouched.
    QObject::connect(this, &CubitBase::stateChanged, this, [this] {
        if (state().shortcuts != m_shortcuts.items().toList())
            m_shortcuts.setItems(state().shortcuts);
        if (state().categories != m_categories.items().toList())
            m_categories.setItems(state().categories);
    });
}

// Turns the loose QML map into the typed param without refusing anything. A missing channel or
// store becomes 0, which refused() rejects afterwards, while the other numbers stay empty when not
// given.
AutoReplyResponderRescuerParam AddAutoReplyCubit::paramOf(const QVariantMap& form) {
    AutoReplyResponderRescuerParam param;
    param.id = formNumber(form, u"id"_s);
    param.channelId = formNumber(form, u"channelId"_s).value_or(0);
    param.storeId = formNumber(form, u"storeId"_s).value_or(0);
    param.maxResponseTime = formNumber(form, u"maxResponseTime"_s);
    param.frequencyPeriod = formNumber(form, u"frequencyPeriod"_s);
    param.content = form.value(u"content"_s).toString();
    param.image = formText(form, u"image"_s);
    // 1 shares with all and 2 with a group; anything else, such as 3, a missing key or a text that
    // is no number, falls back to the narrowest choice, onlyMe.
    switch (formNumber(form, u"shareTo"_s).value_or(0)) {
    case 1:
        param.shareTo = ShareToGroupValueEnum::all;
        break;
    case 2:
        param.shareTo = ShareToGroupValueEnum::group;
        break;
    default:
        param.shareTo = ShareToGroupValueEnum::onlyMe;
        break;
    }
    param.groupId = formNumber(form, u"groupId"_s);
    param.agentId = formNumber(form, u"agentId"_s);
    // The default applies only when the key is missing or null; an empty text is kept as it is.
    param.typeReply = formText(form, u"typeReply"_s).value_or(u"responder"_s);
    return param;
}

void AddAutoReplyCubit::save(const QVariantMap& form, const QString& imagePath, bool newImage,
                             bool edit) {
    // An empty path becomes "no image", which sends uploadImage() straight to saving.
    uploadImage(imagePath.isEmpty() ? std::nullopt : std::optional(imagePath), paramOf(form),
                newImage, edit);
}

// The common end of refused input, failed uploads, failed saves and failed lookups: the state
// keeps the text and the toast shows it.
void AddAutoReplyCubit::fail(const QString& text) {
    emitState(state().with(AddAutoReplyState::failedKind, text));
    emitEffect(Effect::toastError(text));
}

// Not a pure test: on refusal it has already emitted the failed state and the toast, so callers
// just return. Channel 3 and store 5 pass for an add without an id, but an edit also needs an id
// above 0.
bool AddAutoReplyCubit::refused(const AutoReplyResponderRescuerParam& param, bool edit) {
    if (param.channelId > 0 && param.storeId > 0 && (!edit || param.id.value_or(0) > 0))
        return false;
    fail(autoReplyGeneralFailure());
    return true;
}

void AddAutoReplyCubit::uploadImage(const std::optional<QString>& imagePath,
                                    const AutoReplyResponderRescuerParam& param, bool newImage,
                                    bool edit) {
    // Emitted before the check, so a refused save also goes from loading to failed.
    emitState(state().with(AddAutoReplyState::loadingKind));
    if (refused(param, edit))
        return;
    // Without a new file the param keeps the image value it came with, so an edit can carry the
    // stored image along without uploading it again.
    if (!imagePath || !newImage) {
        saveTemplate(param, edit);
        return;
    }
    UploadImageParam upload;
    upload.filePath = *imagePath;
    request(
        m_saves, invokeKeeping(m_useCases.upload, upload),
        [this, param, edit](const QString& address) {
            // The captured param is const inside the lambda, so the uploaded address goes into a
            // copy. The save starts only from here, which means that a failed upload saves
            // nothing.
            AutoReplyResponderRescuerParam stored = param;
            stored.image = address;
            saveTemplate(stored, edit);
        },
        [this](const RequestFailure& failure) {
            // The failure's message is shown only when it is marked as its own text; otherwise the
            // general upload text stands in.
            fail(failure.ownText ? failure.message : qtTrId("autoreply_image_upload_failed"));
        });
}

// Takes a finished param and uploads nothing: its image value is sent as given.
void AddAutoReplyCubit::addAutoReply(const AutoReplyResponderRescuerParam& param) {
    emitState(state().with(AddAutoReplyState::loadingKind));
    if (!refused(param, false))
        saveTemplate(param, false);
}

// Same path as an add, but the check also demands the id of the reply to change.
void AddAutoReplyCubit::updateAutoReply(const AutoReplyResponderRescuerParam& param) {
    emitState(state().with(AddAutoReplyState::loadingKind));
    if (!refused(param, true))
        saveTemplate(param, true);
}

// Does not check the param itself; each caller has passed it through refused() first. Add and
// update differ only in the use case, the toast and the added flag.
void AddAutoReplyCubit::saveTemplate(const AutoReplyResponderRescuerParam& param, bool edit) {
    emitState(state().with(AddAutoReplyState::loadingKind));
    request(
        m_saves,
        edit ? invokeKeeping(m_useCases.update, param) : invokeKeeping(m_useCases.add, param),
        [this, edit](const QString& message) {
            // An empty answer still needs a text in the state, hence the fixed "Success"; the
            // toast uses its own translated text either way.
            AddAutoReplyState next = state().with(AddAutoReplyState::success,
                                                  message.isEmpty() ? u"Success"_s : message);
            next.added = !edit;
            // The toast first: the success closes the form that shows it.
            emitEffect(
                Effect::toastSuccess(qtTrId(edit ? "auto_reply_edited" : "auto_reply_added")));
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(autoReplyFailureText(failure)); });
}

// A failure here ends in the same failed kind and toast as a failed save, so the state's kind
// alone does not tell the two apart.
void AddAutoReplyCubit::getShortcutData(qint64 categoryId, const QString& search) {
    emitState(state().with(AddAutoReplyState::shortcutLoading));
    ShortcutListParam param;
    param.categoryId = categoryId;
    param.search = search;
    request(
        m_lookups, invokeKeeping(m_useCases.shortcuts, param),
        [this](const QList<ShortcutEntity>& shortcuts) {
            // Built from the state at the time of the answer, not of the request, so changes made
            // in between are kept.
            AddAutoReplyState next = state().with(AddAutoReplyState::shortcutData);
            next.shortcuts = shortcuts;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(autoReplyFailureText(failure)); });
}

void AddAutoReplyCubit::getCategoryData() {
    emitState(state().with(AddAutoReplyState::categoryLoading));
    // Reads all pages before anything is emitted, so the state gets the full category list at once
    // and never a part of it.
    request(
        everyResponderCategory(m_useCases.categories),
        [this](const QList<CategoryEntity>& categories) {
            AddAutoReplyState next = state().with(AddAutoReplyState::categoryData);
            next.categories = categories;
            emitState(std::move(next));
        },
        [this](const RequestFailure& failure) { fail(autoReplyFailureText(failure)); });
}
