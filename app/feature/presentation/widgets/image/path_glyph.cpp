/*
 * Writes the path and its look into a one-element SVG document, has QSvgRenderer parse it and
 * draws the result into the item. The parsed renderer is kept between paints; a change of look or
 * size discards it and the next paint() builds another. The turn is applied to the painter alone,
 * so a spinning glyph is not parsed again for each step.
 */
#include "path_glyph.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// `attribute="rgb(...)" attribute-opacity="..."` for a fill or a stroke.
QByteArray paintAttributes(const char* attribute, const QColor& colour) {
    // Alpha goes into the separate opacity attribute, since rgb() carries none: transparent black
    // becomes rgb(0,0,0) with opacity 0.
    const QByteArray name(attribute);
    return name + "=\"" +
           QStringLiteral("rgb(%1,%2,%3)")
               .arg(colour.red())
               .arg(colour.green())
               .arg(colour.blue())
               .toUtf8() +
           "\" " + name + "-opacity=\"" + QByteArray::number(colour.alphaF()) + "\"";
}

const char* capName(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::RoundCap:
        return "round";
    case Qt::FlatCap:
        return "butt";
    default:
        return "square";
    }
}

const char* joinName(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::RoundJoin:
        return "round";
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
        return "miter";
    default:
        return "bevel";
    }
}

} // namespace

PathGlyph::PathGlyph(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Each setter that alters the document emits lookChanged, so this one connection discards the
    // stale renderer for them all. A new look property has to emit it too.
    connect(this, &PathGlyph::lookChanged, this, [this] {
        m_renderer.reset();
        update();
    });
}

// Defined here because the unique_ptr needs the complete QSvgRenderer to delete it, and the header
// only declares that class.
PathGlyph::~PathGlyph() = default;

template <typename T>
void PathGlyph::change(T& member, const T& value) {
    // An equal value emits nothing, which spares a new parse and a repaint.
    if (member == value)
        return;
    member = value;
    emit lookChanged();
}

void PathGlyph::setPath(const QString& path) {
    change(m_path, path);
}
void PathGlyph::setStrokeColor(const QColor& color) {
    change(m_strokeColor, color);
}
void PathGlyph::setStrokeWidth(qreal width) {
    change(m_strokeWidth, width);
}
void PathGlyph::setFillColor(const QColor& color) {
    change(m_fillColor, color);
}
void PathGlyph::setCapStyle(Qt::PenCapStyle style) {
    change(m_capStyle, style);
}
void PathGlyph::setJoinStyle(Qt::PenJoinStyle style) {
    change(m_joinStyle, style);
}
void PathGlyph::setViewSize(qreal size) {
    change(m_viewSize, size);
}

void PathGlyph::setTurn(qreal degrees) {
    if (qFuzzyCompare(m_turn, degrees))
        return;
    m_turn = degrees;
    emit turnChanged();
    // The drawing is kept; only the painter turns.
    update();
}

void PathGlyph::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the renderer. The size matters because it enters the document through the
    // stroke width and, without a view size, the view box.
    if (newGeometry.size() != oldGeometry.size()) {
        m_renderer.reset();
        update();
    }
}

// With a view of 24 units, an item 48 wide and a stroke of 2, the document says 2 * 24 / 48 = 1,
// which scaling by 2 draws as 2. The width must not be 0; paint() sees to that before calling.
QByteArray PathGlyph::document(qreal viewWidth, qreal viewHeight) const {
    // The stroke is as wide in the item as asked, whatever the view's scale.
    const qreal strokeInView = m_strokeWidth * viewWidth / width();
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
           QByteArray::number(viewWidth) + ' ' + QByteArray::number(viewHeight) + "\"><path d=\"" +
           m_path.toHtmlEscaped().toUtf8() + "\" " + paintAttributes("fill", m_fillColor) + ' ' +
           paintAttributes("stroke", m_strokeColor) + " stroke-width=\"" +
           QByteArray::number(strokeInView) + "\" stroke-linecap=\"" + capName(m_capStyle) +
           "\" stroke-linejoin=\"" + joinName(m_joinStyle) + "\"/></svg>";
}

void PathGlyph::paint(QPainter* painter) {
    if (m_path.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // Without a view size the view equals the item, so path units are item units.
    if (!m_renderer)
        m_renderer = std::make_unique<QSvgRenderer>(
            m_viewSize > 0 ? document(m_viewSize, m_viewSize) : document(width(), height()));
    if (!qFuzzyIsNull(m_turn)) {
        // QPainter rotates about its origin, so the origin moves to the centre and back around the
        // rotation.
        const QPointF centre(width() / 2, height() / 2);
        painter->translate(centre);
        painter->rotate(m_turn);
        painter->translate(-centre);
    }
    m_renderer->render(painter, QRectF(0, 0, width(), height()));
}
