/*
 * Keeps settings, failed messages and claimed rows in boxes, encoding each with its codec and
 * leaving storage to the base class. Settings and claims sit under a key that may carry the user
 * id, while failed messages share one box and carry their owner inside the record. Data stored
 * without an owner is handed over on reading: getSettings and readFailedMessagesOf can therefore
 * write as well as read. An unreadable failed message is skipped, whereas an unreadable settings
 * or claims record fails the read.
 */
#include "feature/data/local/hive_service.h"

#include "core/exceptions/box_exception.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFailedBox, "pelnari.failedbox")

namespace {

// A record that cannot be decoded is reported like any other failure of the operation.
template <typename Decode>
auto decodeIn(const char* operation, const QString& box, Decode&& decode) {
    try {
        return decode();
    } catch (const std::exception& error) {
        // The three-argument arg() fills all places in one pass, so a "%1" inside the error text
        // is not replaced in turn.
        throw BoxException(
            QStringLiteral("[%1] BOX: %2 | %3")
                .arg(QLatin1StringView(operation), box, QString::fromUtf8(error.what())));
    }
}

// This is the identity of a failed reply for saving, deleting and replacing alike. Optional fields
// unset on both sides count as equal.
bool sameFailedMessage(const MessageEntity& stored, const MessageEntity& wanted) {
    return stored.content == wanted.content && stored.buyerId == wanted.buyerId &&
           stored.createdAt == wanted.createdAt;
}

} // namespace

HiveService::HiveService(QString folder)
    : BaseHiveService(std::move(folder)) {}

void HiveService::registerAdapter() {
    registerTypeId(MessageEntityCodec::typeId);
    registerTypeId(SettingsEntityCodec::typeId);
    registerTypeId(ClaimedCopiesCodec::typeId);
}

// User 42 gets "keySettings/42", which cannot clash with the machine's plain key.
QString HiveService::userSettingsKey(qint64 userId) {
    return keySettings + QLatin1Char('/') + QString::number(userId);
}

QCoro::Task<std::optional<SettingsEntity>> HiveService::readSettings(QString key) {
    const std::optional<BoxRecord> record = co_await getOne(boxSetting, key);
    if (!record)
        co_return std::nullopt;
    co_return decodeIn("getOne", boxSetting, [&] { return m_settingsCodec.read(record->data); });
}

QCoro::Task<> HiveService::writeSettings(QString key, SettingsEntity settings) {
    BoxRecord record{0, SettingsEntityCodec::typeId, m_settingsCodec.write(settings)};
    co_await insertOne(boxSetting, std::move(key), std::move(record));
}

QCoro::Task<std::optional<SettingsEntity>> HiveService::getSettings(std::optional<qint64> userId) {
    std::optional<SettingsEntity> machine = co_await readSettings(keySettings);
    // Nobody known: the record as it is, the part waiting for its user included.
    if (!userId)
        co_return machine;
    std::optional<SettingsEntity> user = co_await readSettings(userSettingsKey(*userId));
    // The handover happens only while the user has no record at all; a user record with both parts
    // unset still blocks it.
    if (!user && machine && (machine->sound || machine->ringtone)) {
        // The user's copy first: a stop between the two writes loses nothing.
        user = SettingsEntity{std::nullopt, machine->sound, machine->ringtone};
        co_await writeSettings(userSettingsKey(*userId), *user);
        // Clearing these makes the condition above fail for the next user, so the sound and
        // ringtone go to one user only. Enter-to-send stays in the machine's record.
        machine->sound.reset();
        machine->ringtone.reset();
        co_await writeSettings(keySettings, *machine);
    }
    // Nothing stored is kept apart from a stored record whose fields are all unset.
    if (!machine && !user)
        co_return std::nullopt;
    SettingsEntity settings;
    if (machine)
        settings.enterToSendMessage = machine->enterToSendMessage;
    if (user) {
        settings.sound = user->sound;
        settings.ringtone = user->ringtone;
    }
    co_return settings;
}

QCoro::Task<> HiveService::saveSettings(SettingsEntity settings, std::optional<qint64> userId) {
    if (!userId) {
        co_await writeSettings(keySettings, std::move(settings));
        co_return;
    }
    co_await writeSettings(userSettingsKey(*userId),
                           SettingsEntity{std::nullopt, settings.sound, settings.ringtone});
    // The sound and ringtone are written empty here, so that getSettings finds nothing in the
    // machine's record to hand to another user.
    co_await writeSettings(keySettings,
                           SettingsEntity{settings.enterToSendMessage, std::nullopt, std::nullopt});
}

QCoro::Task<> HiveService::saveFailedMessage(MessageEntity message, std::optional<qint64> userId) {
    // The box holds a few replies at most, and nothing runs between this read and the insert.
    const QList<BoxRecord> records = co_await getAll(boxFailedMessage);
    for (const BoxRecord& record : records) {
        const std::optional<MessageEntityCodec::Stored> stored = readable(record, false);
        // Only a copy with an owner decides; one kept for nobody is passed over and the search
        // goes on. If the reply is stored for user 7 and its failure arrives while 9 is signed in,
        // it is saved for 7.
        if (stored && stored->userId && sameFailedMessage(stored->message, message)) {
            userId = stored->userId;
            break;
        }
    }
    BoxRecord record{0, MessageEntityCodec::typeId, m_messageCodec.write(message, userId)};
    co_await insert(boxFailedMessage, std::move(record));
}

QCoro::Task<QList<MessageEntity>> HiveService::getFailedMessagesOf(std::optional<qint64> userId) {
    FailedBoxRead read = co_await readFailedMessagesOf(userId);
    co_return std::move(read.messages);
}

QCoro::Task<FailedBoxRead> HiveService::readFailedMessagesOf(std::optional<qint64> userId) {
    FailedBoxRead read;
    // Returns the new bytes of a record, or nothing to leave it as it is. It refers to locals of
    // this coroutine, which stay alive because the rewrite is awaited below.
    std::function<std::optional<QByteArray>(const BoxRecord&)> visit =
        [&](const BoxRecord& record) -> std::optional<QByteArray> {
        std::optional<MessageEntityCodec::Stored> stored = readable(record, true);
        // The owner of an unreadable record is unknown, so it clears the flag for whichever user
        // is asking.
        if (!stored)
            read.whole = false;
        // An unset userId differs from every stored id, so with no user known only the unowned
        // messages pass.
        if (!stored || (stored->userId && stored->userId != userId))
            return std::nullopt;
        read.messages.append(stored->message);
        if (stored->userId || !userId)
            return std::nullopt;
        // Reached only for an unowned message read by a known user: the same message is written
        // back with that user as its owner.
        return m_messageCodec.write(stored->message, userId);
    };
    co_await rewriteEach(boxFailedMessage, std::move(visit));
    co_return read;
}

QCoro::Task<QList<MessageEntity>> HiveService::getFailedMessages() {
    const QList<BoxRecord> records = co_await getAll(boxFailedMessage);
    QList<MessageEntity> messages;
    messages.reserve(records.size());
    for (const BoxRecord& record : records) {
        std::optional<MessageEntityCodec::Stored> stored = readable(record, true);
        if (stored)
            messages.append(std::move(stored->message));
    }
    co_return messages;
}

// A record that no longer reads (a crash mid-write, an older format) is skipped, and logged
// where a list skips it: it must not hide every other failed reply.
std::optional<MessageEntityCodec::Stored> HiveService::readable(const BoxRecord& record,
                                                                bool listing) const {
    try {
        return m_messageCodec.readStored(record.data);
    } catch (const std::exception& error) {
        if (listing)
            qCWarning(lcFailedBox).noquote()
                << "an unreadable failed-message record was skipped:" << error.what();
    }
    return std::nullopt;
}

QCoro::Task<bool> HiveService::deleteFailedMessage(MessageEntity message) {
    std::function<bool(const BoxRecord&)> matches = [&](const BoxRecord& record) {
        try {
            return sameFailedMessage(m_messageCodec.read(record.data), message);
        } catch (const std::exception&) {
            // A record that cannot be read counts as no match, so it is never deleted here and
            // does not stop the search.
            return false;
        }
    };
    const bool removed = co_await deleteFirstWhere(boxFailedMessage, std::move(matches));
    co_return removed;
}

QCoro::Task<bool> HiveService::replaceFailedMessage(MessageEntity old, MessageEntity next,
                                                    std::optional<qint64> userId) {
    // matches must run before make: it replaces this fallback with the stored owner, and make
    // reads the result. If `old` belongs to user 7 and the caller passes 9, `next` is written for
    // 7; if `old` has no owner, for 9.
    std::optional<qint64> owner = userId;
    std::function<bool(const BoxRecord&)> matches = [&](const BoxRecord& record) {
        const std::optional<MessageEntityCodec::Stored> stored = readable(record, false);
        if (!stored || !sameFailedMessage(stored->message, old))
            return false;
        if (stored->userId)
            owner = stored->userId;
        return true;
    };
    std::function<BoxRecord()> make = [&] {
        return BoxRecord{0, MessageEntityCodec::typeId, m_messageCodec.write(next, owner)};
    };
    const bool replaced =
        co_await replaceFirstWhere(boxFailedMessage, std::move(matches), std::move(make));
    co_return replaced;
}

// User 42 reads "claims/42". Claims under the plain "claims" key are seen only when no user is
// known; they are not handed over as settings are.
QString HiveService::claimedCopiesKey(std::optional<qint64> userId) {
    return userId ? QStringLiteral("claims/") + QString::number(*userId) : QStringLiteral("claims");
}

QCoro::Task<QList<ClaimedCopyEntity>> HiveService::getClaimedCopies(std::optional<qint64> userId) {
    const std::optional<BoxRecord> record =
        co_await getOne(boxClaimedCopy, claimedCopiesKey(userId));
    if (!record)
        co_return QList<ClaimedCopyEntity>();
    co_return decodeIn("getOne", boxClaimedCopy, [&] { return m_claimedCodec.read(record->data); });
}

QCoro::Task<> HiveService::saveClaimedCopies(QList<ClaimedCopyEntity> copies,
                                             std::optional<qint64> userId) {
    // The record is built from `copies` alone, with nothing merged from the stored one, so callers
    // must pass the full list.
    BoxRecord record{0, ClaimedCopiesCodec::typeId, m_claimedCodec.write(copies)};
    co_await insertOne(boxClaimedCopy, claimedCopiesKey(userId), std::move(record));
}
