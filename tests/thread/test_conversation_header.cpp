/*
 * Checks, without any QML, the values that the conversation header draws: tag chips, the sentiment
 * banner and remote pictures. Each test turns one table row into the input of a ConversationHeader
 * function and compares the returned level, text, colour or address. Colours are compared through
 * QColor::name(), which gives lower-case #rrggbb text.
 */
#include "feature/domain/entities/tag/tag_entity.h"
#include "support/test_registry.h"
#include "thread/conversation_header.h"

#include <QTest>

// The header's chips and pictures.
class ConversationHeaderTest : public QObject {
    Q_OBJECT
private slots:
    void tag_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        // Id 2 gives level 2 and its fixed colour. The code PENTING and the colour 112233 are
        // filled in to prove that neither reaches the chip, whose label stays empty.
        QTest::newRow("fixed level ignores its own code and colour") << qint64(2) << "PENTING"
                                                                     << "112233" << 2 << ""
                                                                     << "#dab63f";
        QTest::newRow("high") << qint64(1) << ""
                              << "" << 1 << ""
                              << "#df4d4d";
        // Level 0 marks a tag that shows its own code as the label. The colour arrives without a
        // hash, and 1A2B3C comes out as #1a2b3c.
        QTest::newRow("own tag") << qint64(9) << "VIP"
                                 << "1A2B3C" << 0 << "VIP"
                                 << "#1a2b3c";
        QTest::newRow("own tag without colour") << qint64(9) << "VIP"
                                                << "" << 0 << "VIP"
                                                << "#e47425";
        // ZZZ is not a hexadecimal colour, so the chip gets the same fallback, #e47425, as a tag
        // with no colour at all.
        QTest::newRow("own tag with a broken colour") << qint64(9) << "VIP"
                                                      << "ZZZ" << 0 << "VIP"
                                                      << "#e47425";
    }
    void tag() {
        QFETCH(qint64, id);
        QFETCH(QString, code);
        QFETCH(QString, colour);
        QFETCH(int, level);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        TagEntity tag;
        tag.tagId = id;
        // An empty cell leaves the entity's field untouched, so those rows test a missing code or
        // colour and not an empty text.
        if (!code.isEmpty())
            tag.tagCode = code;
        if (!colour.isEmpty())
            tag.tagColor = colour;
        const ConversationHeader::Tag chip = ConversationHeader::tagOf(tag);
        QCOMPARE(chip.level, level);
        QCOMPARE(chip.label, label);
        QCOMPARE(chip.color.name(), shown);
    }

    void sentiment_data() {
        QTest::addColumn<QString>("sentiment");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("background");
        QTest::newRow("negative light")
            << "negative" << false << "assets/svg/ic_sentiment_negative.svg"
            << "#fff3cd";
        // Only the background changes with the theme; the icon is the same file as in the light
        // row.
        QTest::newRow("negative dark")
            << "negative" << true << "assets/svg/ic_sentiment_negative.svg"
            << "#f1dd9f";
        QTest::newRow("positive") << "positive" << false << "assets/svg/ic_sentiment_positive.svg"
                                  << "#b3e8b9";
        // A default-made QColor also reports #000000 as its name, so the empty icon is what tells
        // that there is no banner.
        QTest::newRow("neutral: no banner") << "neutral" << false << ""
                                            << "#000000";
    }
    void sentiment() {
        QFETCH(QString, sentiment);
        QFETCH(bool, dark);
        QFETCH(QString, icon);
        QFETCH(QString, background);
        const ConversationHeader::Sentiment shown =
            ConversationHeader::sentimentOf(sentiment, dark);
        QCOMPARE(shown.icon, icon);
        QCOMPARE(shown.background.name(), background);
    }

    // Remote pictures are web addresses only, never a path on this machine.
    void webPicture_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << "https://cdn.example.id/a.png" << true;
        QTest::newRow("http") << "http://cdn.example.id/a.png" << true;
        QTest::newRow("absolute path") << "/home/agent/.ssh/id_rsa" << false;
        QTest::newRow("file url") << "file:///etc/passwd" << false;
        QTest::newRow("resource") << "qrc:/qt/qml/x.png" << false;
        // The scheme alone does not qualify an address: this one has https but an empty host, and
        // it is dropped like the local paths.
        QTest::newRow("no host") << "https:///a.png" << false;
    }
    void webPicture() {
        QFETCH(QString, field);
        QFETCH(bool, kept);
        // An accepted address comes back unchanged, and a refused one becomes an empty string.
        QCOMPARE(ConversationHeader::webPicture(field), kept ? field : QString());
    }
};

PELNARI_TEST(ConversationHeaderTest)
#include "test_conversation_header.moc"
