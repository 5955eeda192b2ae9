/*
 * Holds the input of the add and edit form and hands it to the writer cubit as one request. `open`
 * resets the form, asks the store cubit for the channel's stores and fetches the stored image into
 * a local file; the replies come back later through `storesChanged` and the fetch callbacks, so
 * they work on the state as it is by then. `save` runs `validate`, builds the request with `param`
 * and passes it on. The `m_narrow` flag changes how channel, store, length limit and default
 * sharing are treated.
 */
#include "cubits/auto_reply_form/auto_reply_form_cubit.h"

#include "core/services/http/network_access.h"
#include "core/utils/network_utils.h"
#include "core/utils/reply_picture.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString enterInformation() {
    return qtTrId("quick_reply_enter_information");
}

// Gives -1, the form's mark for nothing chosen, when the key is no number: `12` becomes 12, while
// an empty key becomes -1 and fails `validate`.
qint64 keyNumber(const QString& key) {
    bool number = false;
    const qint64 id = key.toLongLong(&number);
    return number ? id : -1;
}

bool listsChannel(const QVariantList& channels, qint64 channelId) {
    const QString key = QString::number(channelId);
    return std::any_of(channels.begin(), channels.end(), [&](const QVariant& item) {
        return item.toMap().value(QStringLiteral("key")).toString() == key;
    });
}

// A missing scope, or a text other than the two tested, falls back to the narrowest sharing.
ShareToGroupValueEnum storedScope(const std::optional<QString>& shareTo) {
    if (shareTo == QLatin1String("all"))
        return ShareToGroupValueEnum::all;
    if (shareTo == QLatin1String("group"))
        return ShareToGroupValueEnum::group;
    return ShareToGroupValueEnum::onlyMe;
}

} // namespace

AutoReplyFormCubit::AutoReplyFormCubit(QObject* parent)
    : AutoReplyFormCubit(sharedNetworkAccessManager(), parent) {}

AutoReplyFormCubit::AutoReplyFormCubit(QNetworkAccessManager& network, QObject* parent)
    : Cubit(AutoReplyFormState{}, parent)
    , m_network(network) {}

AutoReplyFormCubit::~AutoReplyFormCubit() {
    dropFetchedFile();
}

void AutoReplyFormCubit::onClosed() {
    dropFetchedFile();
}

// Deletes only the file fetched for a stored image; a file the user picked is never recorded in
// `m_fetchedFile` and so stays on disk.
void AutoReplyFormCubit::dropFetchedFile() {
    if (!m_fetchedFile.isEmpty())
        QFile::remove(m_fetchedFile);
    m_fetchedFile.clear();
}

void AutoReplyFormCubit::setStores(StoreAutoReplyCubit* stores) {
    if (m_stores == stores)
        return;
    // Without this the previous store cubit would go on changing the chosen store of this form.
    QObject::disconnect(m_storesConnection);
    m_stores = stores;
    if (stores)
        m_storesConnection = QObject::connect(stores, &CubitBase::stateChanged, this,
                                              &AutoReplyFormCubit::storesChanged);
}

// Selects the responder's store once the loaded list contains it: with store 7 in the responder, a
// list of 5 and 7 selects 7, a list of only 5 selects none. The narrow form skips this and keeps
// the store set by `open` or `setStore`.
void AutoReplyFormCubit::storesChanged() {
    if (m_narrow || !m_stores || !m_stores->state().hasData())
        return;
    const std::optional<AutoReplyEntity>& responder = state().responder;
    const QList<ChannelStoreEntity>& loaded = m_stores->state().stores;
    const bool held =
        responder && std::any_of(loaded.begin(), loaded.end(), [&](const ChannelStoreEntity& s) {
            return s.storeId == responder->storeId;
        });
    AutoReplyFormState next = state();
    next.storeId = held ? responder->storeId : -1;
    emitState(std::move(next));
}

void AutoReplyFormCubit::open(const QVariant& responder, const QVariantList& channels) {
    if (responder.canConvert<AutoReplyEntity>() && !responder.isNull())
        open(std::optional(responder.value<AutoReplyEntity>()), channels);
    else
        open(std::optional<AutoReplyEntity>(), channels);
}

void AutoReplyFormCubit::open(const std::optional<AutoReplyEntity>& responder,
                              const QVariantList& channels) {
    dropFetchedFile();
    AutoReplyFormState next;
    next.responder = responder;
    // Stays empty for a new template, so no stores are loaded until a channel is chosen. In the
    // wide form an edit without a real channel sets it to -1, which is sent below as no channel.
    std::optional<qint64> storesOf;
    if (responder) {
        next.content = responder->content;
        if (m_narrow) {
            // A channel none of the seller's stores belongs to cannot be chosen here.
            if (listsChannel(channels, responder->channelId)) {
                next.channelId = responder->channelId;
                storesOf = responder->channelId;
            }
            next.storeId = responder->storeId > 0 ? responder->storeId : -1;
        } else {
            next.channelId = responder->channelId > 0 ? responder->channelId : -1;
            storesOf = next.channelId;
        }
    }
    const QString address = responder ? responder->image.value_or(QString()) : QString();
    // Only a web address can be fetched; another stored address counts as failed at once.
    next.imageLoading = !address.isEmpty() && reply_picture::isWebAddress(address);
    next.imageFailed = !address.isEmpty() && !next.imageLoading;
    // The new state has to be in place before the loads start, because `storesChanged` compares
    // the stores with the responder held in it.
    emitState(std::move(next));
    if (storesOf && m_stores)
        m_stores->getShopData(*storesOf > 0 ? storesOf : std::nullopt);
    if (state().imageLoading)
        fetchStoredImage(address);
}

void AutoReplyFormCubit::fetchStoredImage(const QString& address) {
    request(
        m_fetches, NetworkUtils::urlToFile(m_network, address),
        [this](QString path) {
            // The previous file is deleted before its path is overwritten. The new path is
            // recorded even when a pick has won, so that file is cleaned up later as well.
            dropFetchedFile();
            m_fetchedFile = path;
            AutoReplyFormState next = state();
            next.imageLoading = false;
            // A pick or a removal meanwhile wins over the stored image.
            if (next.image == AutoReplyFormState::kept)
                next.imagePath = path;
            emitState(std::move(next));
        },
        [this](const RequestFailure&) {
            AutoReplyFormState next = state();
            next.imageLoading = false;
            next.imageFailed = next.image == AutoReplyFormState::kept;
            emitState(std::move(next));
        });
}

void AutoReplyFormCubit::setChannel(const QString& key) {
    AutoReplyFormState next = state();
    next.channelId = keyNumber(key);
    next.channelError.clear();
    // No store of the previous channel may be saved with the new one.
    next.storeId = -1;
    emitState(std::move(next));
    // A key that is no number clears the channel and loads nothing.
    if (m_stores && state().channelId != -1)
        m_stores->getShopData(std::optional(state().channelId));
}

void AutoReplyFormCubit::setStore(const QString& key) {
    AutoReplyFormState next = state();
    next.storeId = keyNumber(key);
    next.storeError.clear();
    emitState(std::move(next));
}

void AutoReplyFormCubit::typed(const QString& text) {
    AutoReplyFormState next = state();
    next.content = text;
    next.showCounter = text.size() >= AutoReplyFormState::contentMax;
    next.messageError = text.isEmpty() ? enterInformation() : QString();
    emitState(std::move(next));
}

void AutoReplyFormCubit::insertShortcut(const QString& content) {
    AutoReplyFormState next = state();
    if (next.content.isEmpty()) {
        next.content = content;
    } else {
        // Joins with one space and cuts the end off at the limit: `abc` and `hi` become `abc hi`,
        // six characters.
        next.content =
            (next.content + QLatin1Char(' ') + content).left(AutoReplyFormState::contentMax);
        next.showCounter = next.content.size() >= AutoReplyFormState::contentMax;
    }
    next.messageError.clear();
    emitState(std::move(next));
}

void AutoReplyFormCubit::emojiInserted(const QString& text) {
    AutoReplyFormState next = state();
    next.content = text;
    next.messageError = text.isEmpty() ? enterInformation() : QString();
    emitState(std::move(next));
}

void AutoReplyFormCubit::pickImage(const QString& path) {
    if (path.isEmpty())
        return;
    // A refused file leaves the current image as it was.
    if (!reply_picture::isAccepted(path)) {
        emitEffect(Effect::toastError(qtTrId("quick_reply_image_format")));
        return;
    }
    AutoReplyFormState next = state();
    next.image = AutoReplyFormState::picked;
    next.imagePath = path;
    next.imageLoading = false;
    next.imageFailed = false;
    emitState(std::move(next));
}

void AutoReplyFormCubit::imagePickFailed() {
    emitEffect(Effect::toastError(qtTrId("image_invalid")));
    AutoReplyFormState next = state();
    // Only a picked image turns into a removed one. A kept image stays kept, so its stored address
    // still goes out with the next save.
    if (next.image == AutoReplyFormState::picked)
        next.image = AutoReplyFormState::removed;
    next.imagePath.clear();
    next.imageLoading = false;
    emitState(std::move(next));
}

void AutoReplyFormCubit::deleteImage() {
    AutoReplyFormState next = state();
    next.image = AutoReplyFormState::removed;
    next.imagePath.clear();
    next.imageLoading = false;
    next.imageFailed = false;
    emitState(std::move(next));
}

// Checks every field before returning, so all the errors appear together. Spaces alone are refused
// here although `typed` accepts them. The length counts UTF-16 units, so many emoji count as two;
// text of exactly `contentMax` passes.
bool AutoReplyFormCubit::validate() {
    AutoReplyFormState next = state();
    bool valid = true;
    if (next.content.trimmed().isEmpty()) {
        next.messageError = enterInformation();
        valid = false;
    }
    if (!m_narrow && next.content.size() > AutoReplyFormState::contentMax) {
        next.messageError = qtTrId("quick_reply_content_too_long");
        valid = false;
    }
    if (next.channelId == -1) {
        next.channelError = enterInformation();
        valid = false;
    }
    if (next.storeId == -1) {
        next.storeError = enterInformation();
        valid = false;
    }
    emitState(std::move(next));
    return valid;
}

AutoReplyResponderRescuerParam AutoReplyFormCubit::param() const {
    const AutoReplyFormState& form = state();
    AutoReplyResponderRescuerParam param;
    param.channelId = form.channelId;
    param.storeId = form.storeId;
    param.content = form.content;
    param.typeReply = QStringLiteral("responder");
    // An edit starts from the stored values, so settings this form does not change, such as
    // `frequencyPeriod` and `groupId`, are sent back as they were.
    if (const std::optional<AutoReplyEntity>& stored = form.responder) {
        param.id = stored->autoReplyId;
        param.maxResponseTime = stored->maxResponseTime;
        param.frequencyPeriod = stored->frequencyPeriod;
        param.shareTo = storedScope(stored->shareTo);
        param.groupId = stored->groupId;
        param.agentId = stored->agentId;
        param.image = stored->image;
    } else {
        param.shareTo = m_narrow ? ShareToGroupValueEnum::all : ShareToGroupValueEnum::onlyMe;
    }
    // A removed image goes out as null; a picked one is replaced by its upload's address.
    if (form.image != AutoReplyFormState::kept)
        param.image = QString();
    return param;
}

bool AutoReplyFormCubit::save(AddAutoReplyCubit* writer) {
    // Validation comes last, so no errors are shown while a save is already running. A true result
    // means the request was handed over, not that it was stored.
    if (!writer || writer->state().saving() || !validate())
        return false;
    // Only a picked file is uploaded; for a kept image the stored address is sent again, not the
    // fetched copy.
    const bool picked = state().image == AutoReplyFormState::picked;
    writer->uploadImage(picked ? std::optional(state().imagePath) : std::nullopt, param(), picked,
                        state().editing());
    return true;
}
