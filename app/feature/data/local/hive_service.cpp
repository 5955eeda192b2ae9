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
        throw BoxException(
            QStringLiteral("[%1] BOX: %2 | %3")
                .arg(QLatin1StringView(operation), box, QString::fromUtf8(error.what())));
    }
}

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
}

QCoro::Task<std::optional<SettingsEntity>> HiveService::getSettings() {
    const std::optional<BoxRecord> record = co_await getOne(boxSetting, keySettings);
    if (!record)
        co_return std::nullopt;
    co_return decodeIn("getOne", boxSetting, [&] { return m_settingsCodec.read(record->data); });
}

QCoro::Task<> HiveService::saveSettings(SettingsEntity settings) {
    BoxRecord record{0, SettingsEntityCodec::typeId, m_settingsCodec.write(settings)};
    co_await insertOne(boxSetting, keySettings, std::move(record));
}

QCoro::Task<> HiveService::saveFailedMessage(MessageEntity message) {
    BoxRecord record{0, MessageEntityCodec::typeId, m_messageCodec.write(message)};
    co_await insert(boxFailedMessage, std::move(record));
}

QCoro::Task<QList<MessageEntity>> HiveService::getFailedMessages() {
    const QList<BoxRecord> records = co_await getAll(boxFailedMessage);
    QList<MessageEntity> messages;
    messages.reserve(records.size());
    // One record that no longer reads (a crash mid-write, an older format) is skipped and
    // logged: it must not hide every other failed reply.
    for (const BoxRecord& record : records) {
        try {
            messages.append(m_messageCodec.read(record.data));
        } catch (const std::exception& error) {
            qCWarning(lcFailedBox).noquote()
                << "an unreadable failed-message record was skipped:" << error.what();
        }
    }
    co_return messages;
}

QCoro::Task<bool> HiveService::deleteFailedMessage(MessageEntity message) {
    std::function<bool(const BoxRecord&)> matches = [&](const BoxRecord& record) {
        try {
            return sameFailedMessage(m_messageCodec.read(record.data), message);
        } catch (const std::exception&) {
            return false;
        }
    };
    const bool removed = co_await deleteFirstWhere(boxFailedMessage, std::move(matches));
    co_return removed;
}
