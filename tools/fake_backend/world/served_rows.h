#pragma once

#include <QJsonObject>

class FakeWorld;

// Rows as the backend sends them: the stored row completed with what other tables know
// (names of tags, agents, groups and stores), so an edit in one table shows everywhere.
namespace served {

QJsonObject user(const FakeWorld& world, const QJsonObject& row);
QJsonObject group(const FakeWorld& world, const QJsonObject& row, bool withStores = true);
QJsonObject conversation(const FakeWorld& world, const QJsonObject& row);
QJsonObject message(const FakeWorld& world, const QJsonObject& row);
QJsonObject store(const FakeWorld& world, qint64 storeId);
// An order as listed and as sent in a chat: the fifteen keys of an order summary.
QJsonObject orderSummary(const QJsonObject& row);
QJsonValue tag(const FakeWorld& world, const QJsonValue& tagId);
QString userName(const FakeWorld& world, const QJsonValue& userId);
QString groupName(const FakeWorld& world, const QJsonValue& groupId);

} // namespace served
