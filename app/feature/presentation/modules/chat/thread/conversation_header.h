#pragma once

#include "cubits/monitor_sync_buyer/monitor_sync_buyer_state.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BuyersCubit;

struct ConversationEntity;
struct TagEntity;

// The header of the open conversation as its screens show it: who, which store, the chips and
// the assignment, read from the nearest BuyersCubit's active conversation. Changes nothing.
class ConversationHeader : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool hasConversation READ hasConversation NOTIFY changed)
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    Q_PROPERTY(double buyerId READ buyerIdNumber NOTIFY changed)
    Q_PROPERTY(double storeId READ storeIdNumber NOTIFY changed)
    Q_PROPERTY(double channelId READ channelIdNumber NOTIFY changed)
    Q_PROPERTY(QString buyerName READ buyerName NOTIFY changed)
    Q_PROPERTY(QString storeName READ storeName NOTIFY changed)
    Q_PROPERTY(QString channelIcon READ channelIcon NOTIFY changed)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(QColor profileColor READ profileColor NOTIFY changed)
    Q_PROPERTY(bool needsAdmin READ needsAdmin NOTIFY changed)
    Q_PROPERTY(bool hasTag READ hasTag NOTIFY changed)
    Q_PROPERTY(int tagLevel READ tagLevel NOTIFY changed)
    Q_PROPERTY(QString tagLabel READ tagLabel NOTIFY changed)
    Q_PROPERTY(QColor tagColor READ tagColor NOTIFY changed)
    Q_PROPERTY(bool showAssignment READ showAssignment NOTIFY changed)
    Q_PROPERTY(bool showAssignmentPhone READ showAssignmentPhone NOTIFY changed)
    // The phone title bar's height in units: 40, 4 more for the tag or need-admin line and
    // 8 more for the assignment line (52 with both).
    Q_PROPERTY(int phoneBarHeight READ phoneBarHeight NOTIFY changed)
    Q_PROPERTY(QString assignee READ assignee NOTIFY changed)
    Q_PROPERTY(bool closed READ closed NOTIFY changed)
    // Who closed the conversation and when (full local date); "" when absent or unreadable.
    Q_PROPERTY(QString closedBy READ closedBy NOTIFY changed)
    Q_PROPERTY(QString closedAt READ closedAt NOTIFY changed)
    Q_PROPERTY(QString sentiment READ sentiment NOTIFY changed)
    Q_PROPERTY(QString sentimentDescription READ sentimentDescription NOTIFY changed)
public:
    struct Tag {
        // 1 "HIGH", 2 "MED", 3 "LOW"; 0 for a tag shown by its own code.
        int level = 0;
        QString label;
        QColor color;
    };
    // Tags 1 to 3 are the fixed levels; any other shows its own code and colour.
    static Tag tagOf(const TagEntity& tag);
    static int phoneBarHeightOf(const ConversationEntity* conversation);
    // The icon, tint and background of the sentiment banner; no icon for other sentiments.
    struct Sentiment {
        QString icon;
        QColor tint;
        QColor background;
    };
    static Sentiment sentimentOf(const QString& sentiment, bool dark);
    // Web pictures only: a remote picture field is never read as a local path.
    static QString webPicture(const std::optional<QString>& field);

    explicit ConversationHeader(QObject* parent = nullptr);
    ~ConversationHeader() override;
    void attach(BuyersCubit* buyers);

    bool hasConversation() const;
    // The active conversation has been chosen for good (not only being selected).
    bool selected() const;
    qint64 buyerId() const;
    double buyerIdNumber() const { return static_cast<double>(buyerId()); }
    qint64 storeId() const;
    double storeIdNumber() const { return static_cast<double>(storeId()); }
    qint64 channelId() const;
    double channelIdNumber() const { return static_cast<double>(channelId()); }
    QString buyerName() const;
    QString storeName() const;
    QString channelIcon() const;
    QString thumbnail() const;
    QColor profileColor() const;
    bool needsAdmin() const;
    bool hasTag() const;
    int tagLevel() const;
    QString tagLabel() const;
    QColor tagColor() const;
    bool showAssignment() const;
    bool showAssignmentPhone() const;
    int phoneBarHeight() const { return phoneBarHeightOf(active()); }
    QString assignee() const;
    bool closed() const;
    QString closedBy() const;
    QString closedAt() const;
    QString sentiment() const;
    QString sentimentDescription() const;

    Q_INVOKABLE QColor sentimentTint(const QString& sentiment, bool dark) const {
        return sentimentOf(sentiment, dark).tint;
    }
    Q_INVOKABLE QColor sentimentBackground(const QString& sentiment, bool dark) const {
        return sentimentOf(sentiment, dark).background;
    }
    Q_INVOKABLE QString sentimentIcon(const QString& sentiment) const {
        return sentimentOf(sentiment, false).icon;
    }

    // The closed note's text in the current language; one pass, so a name holding "%2" stays.
    Q_INVOKABLE QString fillClosedNote(const QString& pattern, const QString& by,
                                       const QString& at) const {
        return pattern.arg(by, at);
    }

    // Whether the open conversation's chat is being synchronised.
    Q_INVOKABLE bool isSyncing(const MonitorSyncBuyerState& state) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // A conversation became the selected one; once per selection.
    void conversationSelected(double buyerId);

private:
    const ConversationEntity* active() const;
    void follow();

    QPointer<BuyersCubit> m_buyers;
    QMetaObject::Connection m_connection;
    std::optional<qint64> m_announced;
};
