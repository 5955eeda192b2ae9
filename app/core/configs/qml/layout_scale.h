#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The layout-scaling layer. The app root feeds it the window's logical size; lengths are
// multiplied by the factors: x by `widthFactor`, y by `heightFactor`, radii by `radiusFactor`
// and font sizes by `fontFactor` (the width factor). QML scales through the Scaled singleton
// (Scaled.w(120)), whose bindings follow the factors; w/h/r/sp here serve C++ only.
class LayoutScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal windowWidth READ windowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight NOTIFY changed)
    Q_PROPERTY(qreal designWidth READ designWidth NOTIFY changed)
    Q_PROPERTY(qreal designHeight READ designHeight NOTIFY changed)
    Q_PROPERTY(qreal widthFactor READ widthFactor NOTIFY changed)
    Q_PROPERTY(qreal heightFactor READ heightFactor NOTIFY changed)
    Q_PROPERTY(qreal fontFactor READ fontFactor NOTIFY changed)
    Q_PROPERTY(qreal radiusFactor READ radiusFactor NOTIFY changed)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY changed)
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
public:
    // Below this window width the phone layout applies.
    static constexpr qreal mobileBreakpoint = 600;

    static LayoutScale& instance();
    static LayoutScale* create(QQmlEngine*, QJSEngine*);

    // The design size of a window: 360 x 720 for the phone layout, otherwise the window
    // size clamped to 1280..1920 x 720..1080.
    static QSizeF designSizeFor(QSizeF window);

    Q_INVOKABLE void setWindowSize(qreal width, qreal height);

    qreal windowWidth() const { return m_window.width(); }
    qreal windowHeight() const { return m_window.height(); }
    qreal designWidth() const { return m_design.width(); }
    qreal designHeight() const { return m_design.height(); }
    qreal widthFactor() const;
    qreal heightFactor() const;
    qreal fontFactor() const { return widthFactor(); }
    qreal radiusFactor() const;
    bool isMobile() const { return m_window.width() < mobileBreakpoint; }
    bool isTablet() const { return !isMobile(); }
    // False until the window reports a non-zero size; nothing is built before that.
    bool ready() const { return m_window.width() > 0 && m_window.height() > 0; }

    qreal w(qreal length) const { return length * widthFactor(); }
    qreal h(qreal length) const { return length * heightFactor(); }
    qreal r(qreal length) const { return length * radiusFactor(); }
    qreal sp(qreal size) const { return size * fontFactor(); }

signals:
    void changed();

private:
    // One instance for the process: QML takes it from create(), never from a constructor.
    LayoutScale() = default;
    QSizeF m_window;
    QSizeF m_design{1280, 720};
};
