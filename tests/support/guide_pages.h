#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

// The installation's guide pages as tests set them: environment variables, which the dialogs
// read when they open.
namespace guide_pages {

inline constexpr const char* variables[] = {
    "PELNARI_GUIDE_SHOPEE_URL",        "PELNARI_GUIDE_SHOPEE_NARROW_URL",
    "PELNARI_GUIDE_TOKOPEDIA_URL",     "PELNARI_GUIDE_TOKOPEDIA_NARROW_URL",
    "PELNARI_GUIDE_LAZADA_URL",        "PELNARI_GUIDE_LAZADA_NARROW_URL",
    "PELNARI_GUIDE_TIKTOK_SHOP_URL",   "PELNARI_GUIDE_TIKTOK_SHOP_NARROW_URL",
    "PELNARI_GUIDE_DESKTOP_CLASS_URL", "PELNARI_GUIDE_PHONE_CLASS_URL",
};

inline void clear() {
    for (const char* variable : variables)
        qunsetenv(variable);
}

// Only `variable` set, to `value` (none when null).
inline void only(const QByteArray& variable, const QString& value) {
    clear();
    if (!value.isNull())
        qputenv(variable.constData(), value.toUtf8());
}

// The connect dialog of each marketplace with its guide page set, then pages that are not
// shown: unset, plain http, a local file. Columns: channel id, dialog, variable, its value,
// the link's text (empty: no link shown).
inline void connectDialogRows(bool narrow) {
    QTest::addColumn<qint64>("channelId");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("label");
    const QString guide = QStringLiteral("Panduan Integrasi Pelnari ke ");
    struct Marketplace {
        const char* tag;
        qint64 channelId;
        const char* dialog;
        const char* page;
        QString label;
    };
    const Marketplace marketplaces[] = {
        {"Shopee", 64, "questionConnectDialog", "SHOPEE", guide + QStringLiteral("Shopee")},
        {"TikTok Shop", 131076, "questionConnectDialog", "TIKTOK_SHOP",
         guide + QStringLiteral("Tokopedia | Tiktok Shop")},
        {"Lazada", 4, "lazadaConnectDialog", "LAZADA", guide + QStringLiteral("Lazada")},
        {"Tokopedia", 128, "tokopediaConnectDialog", "TOKOPEDIA",
         narrow ? guide + QStringLiteral("Power Merchant Tokopedia")
                : guide + QStringLiteral("Tokopedia")},
    };
    const auto variable = [&](const char* page) {
        return QByteArray("PELNARI_GUIDE_") + page + (narrow ? "_NARROW_URL" : "_URL");
    };
    for (const Marketplace& m : marketplaces)
        QTest::newRow(m.tag) << m.channelId << QString::fromLatin1(m.dialog) << variable(m.page)
                             << QStringLiteral("https://guide.example/%1/%2")
                                    .arg(QString::fromLatin1(m.page).toLower(),
                                         narrow ? QStringLiteral("phone")
                                                : QStringLiteral("desktop"))
                             << m.label;
    QTest::newRow("Shopee unset") << qint64(64) << QStringLiteral("questionConnectDialog")
                                  << variable("SHOPEE") << QString() << QString();
    QTest::newRow("Lazada over http")
        << qint64(4) << QStringLiteral("lazadaConnectDialog") << variable("LAZADA")
        << QStringLiteral("http://guide.example/lazada") << QString();
    QTest::newRow("Tokopedia a local file")
        << qint64(128) << QStringLiteral("tokopediaConnectDialog") << variable("TOKOPEDIA")
        << QStringLiteral("file:///tmp/guide.html") << QString();
    // The wide page does not stand in for the phone's, nor the other way round.
    QTest::newRow("TikTok Shop, only the other layout's page")
        << qint64(131076) << QStringLiteral("questionConnectDialog")
        << QByteArray(narrow ? "PELNARI_GUIDE_TIKTOK_SHOP_URL"
                             : "PELNARI_GUIDE_TIKTOK_SHOP_NARROW_URL")
        << QStringLiteral("https://guide.example/other") << QString();
}

} // namespace guide_pages
