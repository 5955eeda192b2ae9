/*
 * Writes the toast document into a string in one forward pass, with a stream writer that escapes
 * attribute values and text.
 */
#include "core/services/notifications/toast_xml.h"

#include <QXmlStreamWriter>

QString toastXml(const DesktopNotification& notification) {
    QString out;
    QXmlStreamWriter xml(&out);
    xml.writeStartElement(QStringLiteral("toast"));
    // Attributes belong to the element opened last, so they must be written before its first child
    // or text.
    xml.writeAttribute(QStringLiteral("launch"), notification.launchPayload);
    xml.writeAttribute(QStringLiteral("duration"), QStringLiteral("short"));
    // An empty element takes the attributes that follow and closes itself, so it has no
    // writeEndElement() of its own.
    xml.writeEmptyElement(QStringLiteral("audio"));
    xml.writeAttribute(QStringLiteral("silent"),
                       notification.silent ? QStringLiteral("true") : QStringLiteral("false"));
    xml.writeStartElement(QStringLiteral("visual"));
    xml.writeStartElement(QStringLiteral("binding"));
    xml.writeAttribute(QStringLiteral("template"), QStringLiteral("ToastGeneric"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
    xml.writeCharacters(notification.title);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("2"));
    xml.writeCharacters(notification.body);
    xml.writeEndElement();
    // Each end closes the innermost open element.
    xml.writeEndElement(); // binding
    xml.writeEndElement(); // visual
    xml.writeEndElement(); // toast
    return out;
}
