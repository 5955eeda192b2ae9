#include "full_records.h"
#include "support/json_fixtures.h"
#include "support/qml_messages.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a state holder hands to a screen: records as notifying gadget properties.
class ShownRecords : public QObject {
    Q_OBJECT
    Q_PROPERTY(ConversationEntity conversation MEMBER conversation NOTIFY changed)
    Q_PROPERTY(MessageEntity message MEMBER message NOTIFY changed)

public:
    ConversationEntity conversation;
    MessageEntity message;

    void show(const ConversationEntity& c, const MessageEntity& m) {
        conversation = c;
        message = m;
        emit changed();
    }

signals:
    void changed();
};

// A screen binds each record it shows once and reads its fields from that map.
const QByteArray screen =
    "import QtQuick\n"
    "Item {\n"
    "    property var shown\n"
    "    readonly property var conversation: shown.conversation.toVariantMap()\n"
    "    readonly property var message: shown.message.toVariantMap()\n"
    "}\n";

QByteArray asJson(const QJsonValue& value) {
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

// One row per described field: its path in QML, its value as JSON, whether it may be absent.
// The value is the sample's under the field's key, or `inQml` under the field's name where QML
// shows something else (a nested record by its field names, local state no reply sets).
template <typename T>
void addFieldRows(const char* record, const QJsonObject& sample, const QJsonObject& inQml) {
    for (const RecordField<T>& field : T::fields()) {
        const QString name = QString::fromLatin1(field.name);
        const QJsonValue value =
            inQml.contains(name) ? inQml.value(name) : sample.value(field.jsonKey);
        const QString path = QString::fromLatin1(record) + u'.' + name;
        QTest::newRow(path.toLatin1().constData()) << path << asJson(value) << field.optional;
    }
}

} // namespace

class RecordsInQmlTest : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;
    ShownRecords m_shown;
    std::unique_ptr<QObject> m_screen;

    QVariant evaluate(const QString& code) {
        QQmlExpression expression(qmlContext(m_screen.get()), m_screen.get(), code);
        const QVariant value = expression.evaluate();
        if (expression.hasError())
            qWarning() << expression.error().toString();
        return value;
    }

private slots:
    void initTestCase() {
        watchQmlMessages();
        QQmlComponent component(&m_engine);
        component.setData(screen, QUrl(u"qrc:/RecordScreen.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_screen.reset(component.createWithInitialProperties(
            {{u"shown"_s, QVariant::fromValue(static_cast<QObject*>(&m_shown))}}));
        QVERIFY(qobject_cast<QQuickItem*>(m_screen.get()));
    }

    // Every field of a record shown on a screen reads its value in QML, and null once the
    // record no longer holds it; the binding follows the holder's change signal.
    void everyFieldReadsItsValueOrNull_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("optional");
        const QJsonObject tagInQml{{"tagId"_L1, 12},
                                   {"tagName"_L1, "Pelanggan Setia"_L1},
                                   {"tagCode"_L1, "PS"_L1},
                                   {"tagColor"_L1, "1E88E5"_L1}};
        addFieldRows<ConversationEntity>("conversation",
                                         fixtures::body("conversation_row_full.json"),
                                         {{"tagBuyer"_L1, tagInQml}});
        addFieldRows<MessageEntity>("message", fixtures::body("message_row_full.json"),
                                    full_records::messageLocalState());
    }
    void everyFieldReadsItsValueOrNull() {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(bool, optional);
        QVERIFY2(value != "[null]", "the sample sets every field");

        m_shown.show(full_records::conversation(), full_records::message());
        QCOMPARE(evaluate(u"JSON.stringify([%1])"_s.arg(path)).toByteArray(), value);

        m_shown.show(ConversationEntity{}, MessageEntity{});
        if (optional)
            QCOMPARE(evaluate(path + u" === null"_s), QVariant(true));
        else
            QCOMPARE(
                evaluate(u"typeof "_s + path + u" !== 'undefined' && "_s + path + u" !== null"_s),
                QVariant(true));
    }
};

PELNARI_TEST(RecordsInQmlTest)
#include "test_records_in_qml.moc"
