/*
 * Turns JSON text into objects, supplies the fixed world that the expected paths, queries and
 * bodies are written against, and joins the six area lists into one. The literals in the case
 * files repeat values set in fakeWorld, so changing an id here means changing them there too. The
 * joined list is built on the first call and then shared by reference.
 */
#include "endpoint_case.h"

#include <QJsonDocument>

QJsonObject jsonObject(const char* text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    // Valid JSON that is an array also ends here, and qFatal aborts the run.
    if (!document.isObject())
        qFatal("not a JSON object (%s): %s", qPrintable(error.errorString()), text);
    return document.object();
}

EndpointWorld fakeWorld(const QString& imagePath) {
    EndpointWorld world;
    world.email = QStringLiteral("dewi.lestari@toko-contoh.test");
    world.password = QStringLiteral("rahasia-demo-1");
    world.buyerId = 90001;
    world.storeId = 501;
    world.channelId = 128;
    // Marketplace order ids hold "/": each must stay one path segment.
    world.orderId = QStringLiteral("INV/20240601/MPL/3651470001");
    // A seller message: buyer messages cannot be edited.
    world.messageId = 880003;
    world.tagId = 2;
    world.viewId = 2;
    world.assistantId = 1;
    world.categoryId = 1;
    world.quickReplyId = 1;
    world.autoReplyId = 1;
    world.groupId = 1;
    world.agentId = 103;
    world.tenantId = QStringLiteral("tenant-demo-7");
    world.resetToken = QStringLiteral("demo-reset-dewi");
    world.agentEmail = QStringLiteral("sari.wulandari@toko-contoh.test");
    world.imagePath = imagePath;
    // Every bit is set, so has() accepts any needs.
    world.known = ~0;
    return world;
}

const QList<EndpointCase>& endpointCases() {
    static const QList<EndpointCase> cases = [] {
        QList<EndpointCase> all;
        all += accountCases();
        all += chatCases();
        all += labelCases();
        all += commerceCases();
        all += assistantCases();
        all += teamCases();
        return all;
    }();
    return cases;
}
