#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/views_main/views_main_state.h"

#include <QCoro/QCoroTask>

class ViewChatUseCase;

// Loads the views panel's counters. A newer load drops the reply of an older one.
class ViewsMainCubit : public PELNARI_CUBIT(ViewsMainState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ViewsMainCubit, ViewsMainState)
public:
    explicit ViewsMainCubit(QObject* parent = nullptr);
    explicit ViewsMainCubit(ViewChatUseCase& viewChat, QObject* parent = nullptr);

    // Completes once the outcome is published; never fails.
    QCoro::Task<> viewsDataChat();
    Q_INVOKABLE void load();

private:
    ViewChatUseCase& m_viewChat;
};
