#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QSvgRenderer;

// A glyph drawn from SVG path data: filled with `fillColor`, then stroked with `strokeColor`,
// with the caps and joins given (square caps and bevel joins unless set otherwise). The path
// is in item units, or in a square of `viewSize` units scaled to the item; the stroke's width
// is in item units either way.
//
// The kit draws its line glyphs with this rather than with Qt Quick Shapes: the software
// scene graph's shape renderer of Qt 6.4 can write through a stale node when a shape leaves
// the window and comes back (a dialog closed and opened again) and crash the program.
class PathGlyph : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY lookChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY lookChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY lookChanged)
    Q_PROPERTY(Qt::PenCapStyle capStyle READ capStyle WRITE setCapStyle NOTIFY lookChanged)
    Q_PROPERTY(Qt::PenJoinStyle joinStyle READ joinStyle WRITE setJoinStyle NOTIFY lookChanged)
    Q_PROPERTY(qreal viewSize READ viewSize WRITE setViewSize NOTIFY lookChanged)
    // Drawn turned by this many degrees about its centre (a spinner turns its path, not its
    // item: a turned picture of it would be drawn coarsely by the software scene graph).
    Q_PROPERTY(qreal turn READ turn WRITE setTurn NOTIFY turnChanged)
public:
    explicit PathGlyph(QQuickItem* parent = nullptr);
    ~PathGlyph() override;

    QString path() const { return m_path; }
    void setPath(const QString& path);
    QColor strokeColor() const { return m_strokeColor; }
    void setStrokeColor(const QColor& color);
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    Qt::PenCapStyle capStyle() const { return m_capStyle; }
    void setCapStyle(Qt::PenCapStyle style);
    Qt::PenJoinStyle joinStyle() const { return m_joinStyle; }
    void setJoinStyle(Qt::PenJoinStyle style);
    qreal viewSize() const { return m_viewSize; }
    void setViewSize(qreal size);
    qreal turn() const { return m_turn; }
    void setTurn(qreal degrees);

    void paint(QPainter* painter) override;

signals:
    void lookChanged();
    void turnChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    template <typename T>
    void change(T& member, const T& value);
    // The SVG document of the path and its look, in a view of that many units.
    QByteArray document(qreal viewWidth, qreal viewHeight) const;

    QString m_path;
    QColor m_strokeColor = Qt::black;
    qreal m_strokeWidth = 1;
    QColor m_fillColor = Qt::transparent;
    Qt::PenCapStyle m_capStyle = Qt::SquareCap;
    Qt::PenJoinStyle m_joinStyle = Qt::BevelJoin;
    qreal m_viewSize = 0;
    qreal m_turn = 0;
    // Made again when the look or the size changes, at the next paint.
    std::unique_ptr<QSvgRenderer> m_renderer;
};
