#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The colour being picked in the colour picker, and its palettes: the primary and accent
// colours of the material palette and the hue and saturation of the colour wheel.
class ColourChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY colourChanged)
    Q_PROPERTY(QVariantList primaryColours READ primaryColours CONSTANT)
    Q_PROPERTY(QVariantList accentColours READ accentColours CONSTANT)
    Q_PROPERTY(QString hexText READ hexText NOTIFY colourChanged)
    Q_PROPERTY(qreal hue READ hue NOTIFY colourChanged)
    Q_PROPERTY(qreal saturation READ saturation NOTIFY colourChanged)
public:
    // The palette's standard blue, where a picker starts without a colour.
    static QColor standardBlue() { return QColor(0x21, 0x96, 0xF3); }

    using QObject::QObject;

    QColor colour() const { return m_colour; }
    void setColour(const QColor& colour);
    // Starts from `start`, or the standard blue for none (an invalid or undefined value).
    Q_INVOKABLE void begin(const QVariant& start);
    // A colour of the wheel: hue and saturation 0 to 1, full value; kept as plain RGB.
    Q_INVOKABLE void setFromWheel(qreal hue, qreal saturation);
    QString hexText() const;

    static QVariantList primaryColours();
    static QVariantList accentColours();
    qreal hue() const { return std::max(0.0, qreal(m_colour.hsvHueF())); }
    qreal saturation() const { return m_colour.hsvSaturationF(); }

signals:
    void colourChanged();

private:
    QColor m_colour = standardBlue();
};
