#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

class MenuAttachmentCubit;
class MessageActivityCubit;
class MessageCubit;

// Sends a picked picture at once into the open conversation, as a reply of its own. Declared
// next to the composer, it takes the nearest MessageCubit, MessageActivityCubit and
// MenuAttachmentCubit.
class ImageSending : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // Ids travel as numbers in QML; -1 for none.
    Q_PROPERTY(double buyerId MEMBER m_buyerId)
    Q_PROPERTY(double storeId MEMBER m_storeId)
public:
    using QObject::QObject;

    void attach(MessageCubit* sender, MessageActivityCubit* activity, MenuAttachmentCubit* menu);

    // False, and nothing sent, for no picture or no open conversation. A sent picture ends any
    // edit or staging and closes the composer's panel; the typed text stays.
    Q_INVOKABLE bool send(const QString& path);

    void classBegin() override {}
    void componentComplete() override;

private:
    QPointer<MessageCubit> m_sender;
    QPointer<MessageActivityCubit> m_activity;
    QPointer<MenuAttachmentCubit> m_menu;
    double m_buyerId = -1;
    double m_storeId = -1;
};
