#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ModalPressShield;

// Marks a modal layer as shown to its window's press shield for as long as it is visible in
// a window. The kit's dimmed surround of dialogs, sheets and full-window pages holds one.
class ModalLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ModalLayer(QQuickItem* parent = nullptr);
    ~ModalLayer() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow(QQuickWindow* shownIn);

    QPointer<ModalPressShield> m_countedBy;
};
