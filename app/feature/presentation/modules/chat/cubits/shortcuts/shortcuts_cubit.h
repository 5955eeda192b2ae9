#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/shortcuts/shortcuts_state.h"

#include <QCoro/QCoroTask>

class GetShortcutListUseCase;

// The quick-reply shortcuts of one category (0: all), filtered by the text the agent typed
// after "/". One page of 50; a newer query drops the answer of an older one, so fast typing
// ends with the matches of the last text.
class ShortcutsCubit : public PELNARI_CUBIT(ShortcutsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(ShortcutsCubit, ShortcutsState)
public:
    explicit ShortcutsCubit(QObject* parent = nullptr);
    explicit ShortcutsCubit(GetShortcutListUseCase& shortcuts, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> getShortcutData(qint64 categoryId = 0, QString search = {});
    Q_INVOKABLE void load(qint64 categoryId = 0, const QString& search = {});

private:
    GetShortcutListUseCase& m_shortcuts;
};
