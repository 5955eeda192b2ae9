#pragma once

#include "core/services/local/base_hive_service.h"
#include "feature/data/local/box/message_entity_codec.h"
#include "feature/data/local/box/settings_entity_codec.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <optional>

struct MessageEntity;
struct SettingsEntity;

// The app's two boxes: the chat settings (one record under "keySettings") and the messages
// whose sending failed (in order of insertion).
class HiveService : public BaseHiveService {
public:
    static inline const QString boxSetting = QStringLiteral("boxSetting");
    static inline const QString boxFailedMessage = QStringLiteral("boxFailedMessage");
    static inline const QString keySettings = QStringLiteral("keySettings");

    explicit HiveService(QString folder = defaultFolder());

    QCoro::Task<std::optional<SettingsEntity>> getSettings();
    QCoro::Task<> saveSettings(SettingsEntity settings);
    QCoro::Task<> saveFailedMessage(MessageEntity message);
    QCoro::Task<QList<MessageEntity>> getFailedMessages();
    // Removes the first stored message with the same content, buyer and creation time, found
    // and removed in one transaction. The message id is not compared, so an edited message is
    // still found. True when one was removed.
    QCoro::Task<bool> deleteFailedMessage(MessageEntity message);

protected:
    void registerAdapter() override;

private:
    MessageEntityCodec m_messageCodec;
    SettingsEntityCodec m_settingsCodec;
};
