#pragma once

#include <QObject>
#include <QPointF>

class QQuickWindow;

// Keeps the presses of a click meant for a modal layer (a dialog, a sheet, a full-window page)
// off what lies beneath it. The layer itself takes the presses while it is shown; but a double
// click on a button that closes the layer sends its second press after the layer is gone. That
// press, made within the double-click time and distance of a press the layer took, is swallowed
// with everything up to its release.
class ModalPressShield : public QObject {
    Q_OBJECT
public:
    // The window's shield, made on first use and owned by the window.
    static ModalPressShield* of(QQuickWindow* window);

    void layerShown() { ++m_shownLayers; }
    void layerHidden() { --m_shownLayers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ModalPressShield(QQuickWindow* window);
    bool swallowsPress(quint64 time, QPointF position, bool touch);

    int m_shownLayers = 0;
    bool m_layerTookLastPress = false;
    quint64 m_lastPressTime = 0;
    QPointF m_lastPressPosition;
    bool m_swallowing = false;
};
