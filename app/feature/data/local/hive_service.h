#pragma once

#include "core/services/local/base_hive_service.h"
#include "feature/data/local/box/claimed_copies_codec.h"
#include "feature/data/local/box/message_entity_codec.h"
#include "feature/data/local/box/settings_entity_codec.h"
#include "feature/domain/entities/message/failed_box_read.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

struct MessageEntity;
struct SettingsEntity;

// The app's two boxes: the chat settings and the messages whose sending failed or is under
// way (in order of insertion). What belongs to a user is kept for that user: another user who
// signs in on the machine never sees it, and its writer gets it back on signing in again.
// Of the settings, Enter-to-send is the machine's (the record under "keySettings"); the sound
// and the ringtone are the user's (a record per user, the machine's key and the user id).
class HiveService : public BaseHiveService {
public:
    static inline const QString boxSetting = QStringLiteral("boxSetting");
    static inline const QString boxFailedMessage = QStringLiteral("boxFailedMessage");
    static inline const QString keySettings = QStringLiteral("keySettings");
    static inline const QString boxClaimedCopy = QStringLiteral("boxClaimedCopy");

    explicit HiveService(QString folder = defaultFolder());

    // The machine's part with the user's part; with no user known, the machine's record as
    // it is. A sound or ringtone still in the machine's record (all settings were the
    // machine's before) becomes the first reader's, as failed messages do.
    QCoro::Task<std::optional<SettingsEntity>> getSettings(std::optional<qint64> userId);
    // Without a user the whole record stays the machine's, for the first reader to take.
    QCoro::Task<> saveSettings(SettingsEntity settings, std::optional<qint64> userId);
    // Kept for the user, or for nobody in particular when none is known. A copy of a reply
    // already in the box (the one written ahead of sending, whose failure may come in after
    // its writer signed out) stays with the user of that copy.
    QCoro::Task<> saveFailedMessage(MessageEntity message,
                                    std::optional<qint64> userId = std::nullopt);
    // The messages of the user. Those kept for nobody in particular (all written before
    // replies were kept per user) become the first reader's, in the same transaction: most
    // likely their writer, still signed in across the update. With no user known, only those.
    QCoro::Task<QList<MessageEntity>> getFailedMessagesOf(std::optional<qint64> userId);
    // The same, saying whether every record could be read.
    QCoro::Task<FailedBoxRead> readFailedMessagesOf(std::optional<qint64> userId);
    // Every stored message, whoever's it is: the box as a whole, never for a screen.
    QCoro::Task<QList<MessageEntity>> getFailedMessages();
    // Removes the first stored message with the same content, buyer and creation time, found
    // and removed in one transaction. The message id is not compared, so an edited message is
    // still found. True when one was removed.
    QCoro::Task<bool> deleteFailedMessage(MessageEntity message);
    // A resend or an edit of the stored message `old` takes its place in one transaction, kept
    // for the user of `old` (or `userId` when `old` is gone): a crash leaves one record of the
    // reply, never both. True when `old` was found.
    QCoro::Task<bool> replaceFailedMessage(MessageEntity old, MessageEntity next,
                                           std::optional<qint64> userId = std::nullopt);

    // The server rows that confirmed the user's replies (none known: the machine's), kept as
    // long as the failed messages they keep apart.
    QCoro::Task<QList<ClaimedCopyEntity>> getClaimedCopies(std::optional<qint64> userId);
    QCoro::Task<> saveClaimedCopies(QList<ClaimedCopyEntity> copies, std::optional<qint64> userId);

protected:
    void registerAdapter() override;

private:
    static QString userSettingsKey(qint64 userId);
    QCoro::Task<std::optional<SettingsEntity>> readSettings(QString key);
    QCoro::Task<> writeSettings(QString key, SettingsEntity settings);
    std::optional<MessageEntityCodec::Stored> readable(const BoxRecord& record, bool listing) const;

    static QString claimedCopiesKey(std::optional<qint64> userId);

    MessageEntityCodec m_messageCodec;
    ClaimedCopiesCodec m_claimedCodec;
    SettingsEntityCodec m_settingsCodec;
};
