#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class BuyersCubit;
class MenuAttachmentCubit;

// The tab set of the commerce panel for the active conversation's marketplace: orders,
// products and vouchers (no vouchers on Lazada), none for another or no marketplace. The set
// is replaced only when the marketplace changes; a new set starts on its first tab and tells
// the composer's menu holder that the order picker shows, which closes any composer pop-up.
class AttachmentTabs : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int tabSet READ tabSetValue NOTIFY tabSetChanged)
    Q_PROPERTY(int tabCount READ tabCount NOTIFY tabSetChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QStringList labelIds READ labelIds NOTIFY tabSetChanged)
public:
    // The marketplaces with a tab set, as QML numbers them; none is -1.
    enum class TabSet { shopee, tokopedia, lazada, tikTokShop };

    static std::optional<TabSet> tabSetFor(std::optional<qint64> channelId);
    static int tabCountOf(std::optional<TabSet> set);

    explicit AttachmentTabs(QObject* parent = nullptr);

    // Tests: the holders it follows (QML finds them above it).
    void setHolders(BuyersCubit* buyers, MenuAttachmentCubit* menu);

    int tabSetValue() const { return m_set ? int(*m_set) : -1; }
    int tabCount() const { return tabCountOf(m_set); }
    int current() const { return m_current; }
    // The text ids of the set's tab labels, in order.
    QStringList labelIds() const;

    // A tap on a tab: it shows at once, and the menu holder learns which picker shows.
    Q_INVOKABLE void select(int index);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void tabSetChanged();
    void currentChanged();

private:
    void follow();

    QPointer<BuyersCubit> m_buyers;
    QPointer<MenuAttachmentCubit> m_menu;
    std::optional<TabSet> m_set;
    int m_current = 0;
};
