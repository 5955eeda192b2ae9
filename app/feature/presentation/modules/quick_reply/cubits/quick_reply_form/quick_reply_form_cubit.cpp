/*
 * Holds the values of the template form and turns them into a save. Opening the form replaces the
 * whole state and, for a web image address, starts a download whose file this object owns and
 * removes. The setters copy the state, change the copy and emit it; validate runs the checks
 * together before save hands the values to the writer. The narrow flag alters both the checks and
 * the values sent, so those two places must be changed together.
 */
#include "cubits/quick_reply_form/quick_reply_form_cubit.h"

#include "core/services/http/network_access.h"
#include "core/utils/network_utils.h"
#include "core/utils/reply_picture.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "form/quick_reply_fields.h"
#include "form/share_scope.h"
#include "injection/service_locator.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString enterInformation() {
    return qtTrId("quick_reply_enter_information");
}

} // namespace

QuickReplyFormCubit::QuickReplyFormCubit(QObject* parent)
    : QuickReplyFormCubit(di().get<AccountHelper>(), sharedNetworkAccessManager(), parent) {}

// Both references are kept for the object's whole life, so the account helper and the network
// manager must outlive the form.
QuickReplyFormCubit::QuickReplyFormCubit(AccountHelper& account, QNetworkAccessManager& network,
                                         QObject* parent)
    : Cubit(QuickReplyFormState{}, parent)
    , m_account(account)
    , m_network(network) {}

QuickReplyFormCubit::~QuickReplyFormCubit() {
    dropFetchedFile();
}

void QuickReplyFormCubit::onClosed() {
    dropFetchedFile();
}

// Forgetting the path after the removal makes a second call do nothing, which matters because
// closing and destruction both come here. A picked file is not stored in m_fetchedFile, so the
// user's own picture is not deleted.
void QuickReplyFormCubit::dropFetchedFile() {
    if (!m_fetchedFile.isEmpty())
        QFile::remove(m_fetchedFile);
    m_fetchedFile.clear();
}

// A null or foreign variant opens the empty add form instead of failing. Passing a std::optional
// selects the other overload, which does the work.
void QuickReplyFormCubit::open(const QVariant& quickReply) {
    if (quickReply.canConvert<QuickReplyEntity>() && !quickReply.isNull())
        open(std::optional(quickReply.value<QuickReplyEntity>()));
    else
        open(std::optional<QuickReplyEntity>());
}

// Builds on a default state rather than the current one, so the messages, the picked image and the
// changed flag of the previous template do not carry over.
void QuickReplyFormCubit::open(const std::optional<QuickReplyEntity>& quickReply) {
    dropFetchedFile();
    QuickReplyFormState next;
    next.quickReply = quickReply;
    if (quickReply) {
        next.name = quickReply->templateName;
        next.content = quickReply->content;
        // One slash is taken off because param puts one back: "/hi" is shown as "hi" and saved as
        // "/hi", or as "/HI" from the narrow form.
        next.shortcut = quickReply->shortcutCode.startsWith(u'/') ? quickReply->shortcutCode.mid(1)
                                                                  : quickReply->shortcutCode;
        next.groupId = quickReply->groupId;
        next.categoryId = quickReply->categoryId;
        next.shareScope = shareScopeOf(quickReply->shareTo);
        next.imageAddress = quickReply->image;
        // Agents change only their own templates; without a cached user nothing is held back.
        const std::optional<UserEntity>& user = m_account.user();
        next.mayEdit = !user || user->roleId != 4 || quickReply->createdBy == user->email;
    }
    const QString address = next.imageAddress.value_or(QString());
    // An address that is not a web one is kept for the save but not fetched, so the form does not
    // wait for it.
    next.imageLoading = !address.isEmpty() && reply_picture::isWebAddress(address);
    // The new state goes out before the download starts, so the answer finds the form it belongs
    // to.
    emitState(std::move(next));
    if (state().imageLoading)
        fetchStoredImage(address);
}

void QuickReplyFormCubit::fetchStoredImage(const QString& address) {
    // Both answers start from the state as it is on arrival, so what was typed during the download
    // is kept. A failure only ends the loading mark and leaves the stored address alone.
    request(
        NetworkUtils::urlToFile(m_network, address),
        [this](QString path) {
            dropFetchedFile();
            m_fetchedFile = path;
            QuickReplyFormState next = state();
            next.imageLoading = false;
            // A pick or a delete meanwhile wins over the stored image.
            if (!next.imageChanged && next.imageAddress)
                next.imagePath = path;
            emitState(std::move(next));
        },
        [this](const RequestFailure&) {
            QuickReplyFormState next = state();
            next.imageLoading = false;
            emitState(std::move(next));
        });
}

void QuickReplyFormCubit::setName(const QString& text) {
    QuickReplyFormState next = state();
    next.name = text;
    const QString trimmed = text.trimmed();
    // One arg call fills both %1 markers, so a limit of 50 would read "50/50". Emptiness is judged
    // on the trimmed text, the length on the text as typed.
    next.nameError = trimmed.isEmpty() ? enterInformation()
                     : m_narrow && text.size() > QuickReplyFields::nameMax
                         ? QStringLiteral("%1/%1").arg(QuickReplyFields::nameMax)
                         : QString();
    emitState(std::move(next));
}

void QuickReplyFormCubit::setShortcut(const QString& text) {
    QuickReplyFormState next = state();
    next.shortcut = text;
    next.shortcutError = text.isEmpty() ? enterInformation()
                         : text.size() > QuickReplyFields::shortcutMax
                             ? QStringLiteral("%1/%1").arg(QuickReplyFields::shortcutMax)
                             : QString();
    emitState(std::move(next));
}

void QuickReplyFormCubit::setContent(const QString& text) {
    QuickReplyFormState next = state();
    next.content = text;
    // Here the first number is the real length: 1005 characters against a limit of 1000 would read
    // "1005/1000". Spaces alone pass while typing and are caught by validate.
    next.contentError =
        text.isEmpty() ? enterInformation()
        : !m_narrow && text.size() > QuickReplyFields::contentMax
            ? QStringLiteral("%1/%2").arg(text.size()).arg(QuickReplyFields::contentMax)
            : QString();
    emitState(std::move(next));
}

void QuickReplyFormCubit::setCategory(qint64 categoryId) {
    QuickReplyFormState next = state();
    next.categoryId = categoryId;
    emitState(std::move(next));
}

void QuickReplyFormCubit::setShareScope(int scope) {
    QuickReplyFormState next = state();
    next.shareScope = ShareToGroupValueEnum(scope);
    // Only the message goes; the chosen group id stays, so returning to the group scope finds it
    // again.
    if (next.shareScope != ShareToGroupValueEnum::group)
        next.groupError.clear();
    emitState(std::move(next));
}

void QuickReplyFormCubit::setGroup(const QString& key) {
    bool ok = false;
    const qint64 id = key.toLongLong(&ok);
    QuickReplyFormState next = state();
    next.groupId = ok ? std::optional(id) : std::nullopt;
    next.groupError.clear();
    emitState(std::move(next));
}

void QuickReplyFormCubit::pickImage(const QString& path) {
    if (path.isEmpty())
        return;
    if (!reply_picture::isAccepted(path)) {
        emitEffect(Effect::toastError(qtTrId("quick_reply_image_format")));
        return;
    }
    QuickReplyFormState next = state();
    next.imagePath = path;
    // The flag has two readers: save passes it to the writer, and a download still under way sees
    // it and leaves the pick in place.
    next.imageChanged = true;
    emitState(std::move(next));
}

void QuickReplyFormCubit::imagePickFailed() {
    emitEffect(Effect::toastError(qtTrId("image_invalid")));
    QuickReplyFormState next = state();
    next.imagePath.clear();
    emitState(std::move(next));
}

void QuickReplyFormCubit::deleteImage() {
    QuickReplyFormState next = state();
    next.imagePath.clear();
    // Without the address, param sends no stored image, and a download that ends later does not
    // bring the picture back.
    next.imageAddress.reset();
    emitState(std::move(next));
}

// Goes through all the fields before answering, so the messages appear together. It only adds
// messages; taking them away is left to the setters.
bool QuickReplyFormCubit::validate() {
    QuickReplyFormState next = state();
    bool valid = true;
    // A space anywhere counts as missing input, so "my code" gets the same message as an empty
    // shortcut.
    if (next.shortcut.isEmpty() || next.shortcut.contains(u' ')) {
        next.shortcutError = enterInformation();
        valid = false;
    }
    if (next.name.trimmed().isEmpty()) {
        next.nameError = enterInformation();
        valid = false;
    }
    // Pre-filled texts longer than their fields allow block the save without a message.
    if (next.name.size() > QuickReplyFields::nameMax ||
        next.shortcut.size() > QuickReplyFields::shortcutMax)
        valid = false;
    if (next.content.trimmed().isEmpty()) {
        next.contentError = enterInformation();
        valid = false;
    } else if (!m_narrow && next.content.size() > QuickReplyFields::contentMax) {
        next.contentError = qtTrId("quick_reply_content_too_long");
        valid = false;
    }
    if (next.shareScope == ShareToGroupValueEnum::group && !next.groupId) {
        next.groupError = enterInformation();
        valid = false;
    }
    emitState(std::move(next));
    return valid;
}

QuickReplyParam QuickReplyFormCubit::param() const {
    const QuickReplyFormState& form = state();
    QuickReplyParam param;
    if (form.quickReply)
        param.frId = form.quickReply->frId;
    param.templateName = m_narrow ? form.name.trimmed() : form.name;
    param.categoryId = form.categoryId;
    param.content = form.content;
    param.shortcutCode = QLatin1Char('/') + (m_narrow ? form.shortcut.toUpper() : form.shortcut);
    param.image =
        m_narrow ? std::optional(form.imageAddress.value_or(QString())) : form.imageAddress;
    param.shareTo = form.shareScope;
    param.groupId = form.groupId;
    const std::optional<UserEntity>& user = m_account.user();
    param.createdBy = user ? user->email : QString();
    return param;
}

bool QuickReplyFormCubit::save(UpdateQuickReplyCubit* writer) {
    // The order matters: validate comes last, so a form that cannot be saved now gets no new field
    // messages.
    if (!writer || writer->state().loading() || !state().mayEdit || !validate())
        return false;
    writer->uploadImage(state().imagePath, param(), state().imageChanged, state().editing(),
                        state().quickReply);
    return true;
}
