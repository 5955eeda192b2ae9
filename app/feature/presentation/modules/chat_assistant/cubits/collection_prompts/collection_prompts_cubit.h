#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/collection_prompts/collection_prompts_state.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

class ChartFieldEntity;
class CustomInstructionFieldEntity;
struct ChatAssistantDetailEntity;

// The model of the assistant form: the configuration being edited, the editable rows of the
// custom-instruction and size-chart sections, and the checks that decide whether the form may
// be saved or previewed. It makes no request.
class CollectionPromptsCubit : public PELNARI_CUBIT(CollectionPromptsState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(CollectionPromptsCubit, CollectionPromptsState)
    Q_PROPERTY(QList<QObject*> customInstructionFields READ customInstructionRows NOTIFY
                   customInstructionFieldsChanged)
    Q_PROPERTY(QList<QObject*> chartFields READ chartRows NOTIFY chartFieldsChanged)
public:
    explicit CollectionPromptsCubit(QObject* parent = nullptr);

    const QList<CustomInstructionFieldEntity*>& customInstructionFields() const {
        return m_instructions;
    }
    const QList<ChartFieldEntity*>& chartFields() const { return m_charts; }
    QList<QObject*> customInstructionRows() const;
    QList<QObject*> chartRows() const;

    // Merges the given values into the configuration. All-day working clears the start and
    // end time; same-day, instant and holiday shipping turned off clear their time or days.
    void updatePrompt(PromptAIParam::Changes changes);
    // The same from QML, keyed by the configuration's JSON names ("title", "store_ids", ...).
    Q_INVOKABLE void updatePromptValues(const QVariantMap& values);
    // A stored assistant to edit: its configuration and its rows (one empty row for a section
    // without any).
    void updateFromDetailChatAssistant(const ChatAssistantDetailEntity& detail);
    // A new assistant: one empty row in each section.
    Q_INVOKABLE void startNewAssistant();

    // A section takes up to five rows; a sixth is refused with an error toast.
    static constexpr int maxRows = 5;
    Q_INVOKABLE void addCustomInstructionRow();
    Q_INVOKABLE void removeCustomInstructionRow(int index);
    Q_INVOKABLE void addChartRow();
    Q_INVOKABLE void removeChartRow(int index);

    void updateInstructionFromController();
    void updateChartFromController();
    bool validateCustomInstruction() const;
    bool validateChart() const;

    // Checks the whole form: every field message is set at once; a rule of no single field
    // ends in one error toast (an effect). The rows are copied into the configuration
    // whatever the outcome.
    Q_INVOKABLE bool validateForm();
    // The fallback field clears the model's message when the seller submits a keyword.
    Q_INVOKABLE void clearFallbackError();

signals:
    void customInstructionFieldsChanged();
    void chartFieldsChanged();

private:
    void setInstructionRows(const QList<CustomInstructionEntity>& entries);
    void setChartRows(const QList<ChartEntity>& entries);

    QList<CustomInstructionFieldEntity*> m_instructions;
    QList<ChartFieldEntity*> m_charts;
};
