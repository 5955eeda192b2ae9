#pragma once

#include "core/abstract/effect.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AIAssistCubit;
class AISettingCubit;
class BuyersCubit;
struct AIAssistState;
struct AISettingState;
struct ConversationEntity;

// What the AI switch and the AI suggestions panel of one conversation show, read from the
// nearest AISettingCubit, AIAssistCubit and BuyersCubit. The panel serves `buyerId` (-1: none),
// the switch the active conversation (`followsActive`): the shared holders show nothing in
// either while they hold another buyer's data.
class AIControls : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double buyerId READ buyerIdNumber WRITE setBuyerIdNumber NOTIFY changed)
    Q_PROPERTY(bool followsActive MEMBER m_followsActive NOTIFY changed)
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY changed)
    Q_PROPERTY(bool switchShown READ switchShown NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(bool aiOn READ aiOn NOTIFY changed)
    Q_PROPERTY(int panel READ panelValue NOTIFY changed)
    Q_PROPERTY(QString noteBy READ noteBy NOTIFY changed)
    Q_PROPERTY(QString noteAt READ noteAt NOTIFY changed)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool offerShown READ offerShown NOTIFY changed)
    Q_PROPERTY(bool writingShown READ writingShown NOTIFY changed)
public:
    // What the panel shows, decided in this order.
    enum class Panel { Nothing, DisabledNote, Failed, Suggestions };
    Q_ENUM(Panel)

    static bool switchShownFor(const ConversationEntity* active, const AISettingState& setting);
    static bool switchEnabledFor(int stage, const AISettingState& setting);
    // The switch's position: an absent setting or value counts as on.
    static bool aiOnFor(const AISettingState& setting);
    static Panel panelFor(const AISettingState& setting, const AIAssistState& assist, bool open);
    // The floating button that reopens a minimised panel with something to show.
    static bool offerShownFor(const AISettingState& setting, const AIAssistState& assist,
                              bool open);

    explicit AIControls(QObject* parent = nullptr);
    ~AIControls() override;
    void attach(BuyersCubit* buyers, AISettingCubit* setting, AIAssistCubit* assist);

    double buyerIdNumber() const { return double(m_buyerId); }
    void setBuyerIdNumber(double id);
    bool open() const { return m_open; }
    void setOpen(bool open);

    bool switchShown() const;
    bool switchEnabled() const;
    bool aiOn() const;
    Panel panel() const;
    int panelValue() const { return int(panel()); }
    QString noteBy() const;
    // The switch-off time in Indonesian words, empty when it is no date.
    QString noteAt() const;
    QStringList suggestions() const;
    QString failure() const;
    bool offerShown() const;
    // The suggestions for the panel's buyer are being written.
    bool writingShown() const;

    // The note's text: `pattern`'s %1 and %2 filled in one pass, so a name holding "%2" stays.
    Q_INVOKABLE QString fillNote(const QString& pattern, const QString& by,
                                 const QString& at) const {
        return pattern.arg(by, at);
    }
    // Turns the AI of the active conversation the other way; nothing without one.
    Q_INVOKABLE void toggle();
    // Asks the suggestions again for the panel's buyer, unless they are being asked already.
    Q_INVOKABLE void reload();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    // The error toast of a failed fetch or change of the setting; the switch shows it.
    void effect(const Effect& effect);

private:
    const ConversationEntity* active() const;
    qint64 servedBuyer() const;
    bool settingServes() const;
    bool assistServes() const;
    void onSetting();

    QPointer<BuyersCubit> m_buyers;
    QPointer<AISettingCubit> m_setting;
    QPointer<AIAssistCubit> m_assist;
    QList<QMetaObject::Connection> m_connections;
    qint64 m_buyerId = -1;
    bool m_followsActive = false;
    bool m_open = false;
};
