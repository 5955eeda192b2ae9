/*
 * Checks the rule functions of AIControls directly, with hand-built states and no window or
 * backend. Qt Test pairs each slot ending in _data with the slot of the same name: the first fills
 * a table of cases, the second runs once per row and fetches that row's columns. The rows go
 * through settingOf and assistOf, which turn small numbers into setting and suggestion states, so
 * a table can tell an absent value from a false one. The last test needs no table and checks how
 * the note text is filled.
 */
#include "core/constants/enums/buyer_ongoing_enum.h"
#include "cubits/ai_assist/ai_assist_state.h"
#include "cubits/ai_setting/ai_setting_state.h"
#include "feature/domain/entities/conversation/conversation_entity.h"
#include "support/test_registry.h"
#include "thread/ai_controls.h"

#include <QTest>

namespace {

// -1: absent; 0: false; 1: true.
std::optional<bool> tri(int value) {
    // Only 1 gives true: a 2 would read as false, and any negative number as absent.
    return value < 0 ? std::nullopt : std::optional<bool>(value == 1);
}

// A null pointer becomes an absent text, while "" becomes a present but empty one. The panel rows
// use both, because the two cases reach the rule as different values.
std::optional<QString> textOrNone(const char* text) {
    return text ? std::optional<QString>(QString::fromUtf8(text)) : std::nullopt;
}

// With present false the other values are ignored, apart from status, which is set before the
// early return. A state without a setting can therefore still be loading or loaded.
AISettingState settingOf(bool present, int hasTemplate, int active, const char* at = nullptr,
                         const char* by = nullptr, DataStatusEnum status = DataStatusEnum::loaded) {
    AISettingState state;
    state.fetchStatus = status;
    if (!present)
        return state;
    AIChatSettingEntity setting;
    setting.hasTemplate = tri(hasTemplate);
    setting.isAiActive = tri(active);
    setting.nonactiveAiAt = textOrNone(at);
    setting.nonactiveAiBy = textOrNone(by);
    state.setting = setting;
    return state;
}

// Status and list are set independently, so a case can combine any status with any number of
// suggestions. For example, 2 gives the contents "saran 0" and "saran 1", and 0 leaves the list
// empty.
AIAssistState assistOf(DataStatusEnum status, int suggestions) {
    AIAssistState state;
    state.status = status;
    for (int i = 0; i < suggestions; ++i) {
        AIAssistEntity suggestion;
        suggestion.content = QStringLiteral("saran %1").arg(i);
        state.suggestions << suggestion;
    }
    if (status == DataStatusEnum::failed)
        state.message = QStringLiteral("gagal");
    return state;
}

using Panel = AIControls::Panel;

} // namespace

// Table columns carry these states through Qt's meta-type system. The macro has to stand at global
// scope, which is why it comes after the anonymous namespace closes.
Q_DECLARE_METATYPE(AISettingState)
Q_DECLARE_METATYPE(AIAssistState)

// What the AI switch, the suggestions panel and the floating button show for each setting,
// suggestion state and open flag.
class AIControlRulesTest : public QObject {
    Q_OBJECT
private slots:
    void switchVisibleAndEnabled_data() {
        QTest::addColumn<bool>("conversation");
        // This column and hasTemplate hold the codes that tri() reads, so they are int rather than
        // bool.
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("hasTemplate");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        // Cast to int because a value streamed into a row must have exactly the type its column
        // was declared with.
        const int selecting = int(BuyerOngoingEnum::selecting);
        const int selected = int(BuyerOngoingEnum::selected);
        QTest::newRow("open, template, chosen")
            << true << 0 << 1 << false << selected << true << true;
        QTest::newRow("closed absent counts open")
            << true << -1 << 1 << false << selected << true << true;
        // The two results are independent: a closed conversation hides the switch, yet the enabled
        // rule still answers true, since it looks only at the stage and the setting.
        QTest::newRow("closed") << true << 1 << 1 << false << selected << false << true;
        QTest::newRow("template false") << true << 0 << 0 << false << selected << false << true;
        QTest::newRow("template absent") << true << 0 << -1 << false << selected << false << true;
        // A loading status leaves the switch in view but blocks it, so it does not vanish during a
        // save.
        QTest::newRow("saving") << true << 0 << 1 << true << selected << true << false;
        QTest::newRow("still being chosen")
            << true << 0 << 1 << false << selecting << true << false;
        QTest::newRow("no conversation") << false << 0 << 1 << false << selected << false << true;
    }
    void switchVisibleAndEnabled() {
        QFETCH(bool, conversation);
        QFETCH(int, closed);
        QFETCH(int, hasTemplate);
        QFETCH(bool, loading);
        QFETCH(int, stage);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        // The row is built for every case. The "no conversation" case differs only in passing a
        // null pointer below.
        ConversationEntity row;
        row.buyerId = 90001;
        row.isClosed = tri(closed);
        const AISettingState setting =
            settingOf(true, hasTemplate, 1, nullptr, nullptr,
                      loading ? DataStatusEnum::loading : DataStatusEnum::loaded);
        QCOMPARE(AIControls::switchShownFor(conversation ? &row : nullptr, setting), shown);
        QCOMPARE(AIControls::switchEnabledFor(stage, setting), enabled);
    }

    // An absent setting or value reads as on for the switch (its tap turns the AI off).
    void switchPosition_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("on");
        // The -1 has no effect here, because settingOf returns before reading it. The next row is
        // the one that tests a setting whose active value is absent.
        QTest::newRow("no setting") << false << -1 << true;
        QTest::newRow("absent") << true << -1 << true;
        QTest::newRow("on") << true << 1 << true;
        QTest::newRow("off") << true << 0 << false;
    }
    void switchPosition() {
        QFETCH(bool, present);
        QFETCH(int, active);
        QFETCH(bool, on);
        // The template is fixed at 1, so only the presence of the setting and its active value
        // vary.
        QCOMPARE(AIControls::aiOnFor(settingOf(present, 1, active)), on);
    }

    void panel_data() {
        QTest::addColumn<AISettingState>("setting");
        QTest::addColumn<AIAssistState>("assist");
        QTest::addColumn<bool>("open");
        QTest::addColumn<Panel>("panel");
        const char* at = "2026-12-15T09:30:00Z";
        const char* by = "Dewi Lestari";
        // Most rows that expect Nothing are given these two suggestions and an open panel. The
        // empty result then comes from the setting and not from a lack of content.
        const AIAssistState two = assistOf(DataStatusEnum::loaded, 2);
        const AIAssistState failed = assistOf(DataStatusEnum::failed, 0);
        QTest::newRow("no setting") << settingOf(false, -1, -1) << two << true << Panel::Nothing;
        QTest::newRow("template false, AI on")
            << settingOf(true, 0, 1) << two << true << Panel::Nothing;
        QTest::newRow("template absent") << settingOf(true, -1, 1) << two << true << Panel::Nothing;
        QTest::newRow("being fetched")
            << settingOf(true, 0, -1, nullptr, nullptr, DataStatusEnum::loading) << two << true
            << Panel::Nothing;
        // Differs from the switch on purpose: aiOnFor reads an absent value as on, but the panel
        // needs an explicit true before it shows suggestions.
        QTest::newRow("AI absent is not on")
            << settingOf(true, 1, -1) << two << true << Panel::Nothing;
        QTest::newRow("off, both fields")
            << settingOf(true, 1, 0, at, by) << two << true << Panel::DisabledNote;
        // The note depends on the setting alone. Neither the minimised flag nor a failed
        // suggestion fetch takes it away.
        QTest::newRow("off, both fields, closed flag")
            << settingOf(true, 1, 0, at, by) << failed << false << Panel::DisabledNote;
        // This row and the next three drop the time or the name in turn, once as absent and once
        // as empty. Either gap suppresses the whole note, so it never appears half filled.
        QTest::newRow("off, no time")
            << settingOf(true, 1, 0, nullptr, by) << two << true << Panel::Nothing;
        QTest::newRow("off, empty time")
            << settingOf(true, 1, 0, "", by) << two << true << Panel::Nothing;
        QTest::newRow("off, no name")
            << settingOf(true, 1, 0, at, nullptr) << two << true << Panel::Nothing;
        QTest::newRow("off, empty name")
            << settingOf(true, 1, 0, at, "") << two << true << Panel::Nothing;
        QTest::newRow("on, suggestions")
            << settingOf(true, 1, 1) << two << true << Panel::Suggestions;
        QTest::newRow("on, suggestions, minimised")
            << settingOf(true, 1, 1) << two << false << Panel::Nothing;
        // Loaded with nothing in the list is neither a failure nor content, so an open panel still
        // shows nothing.
        QTest::newRow("on, empty list")
            << settingOf(true, 1, 1) << assistOf(DataStatusEnum::loaded, 0) << true
            << Panel::Nothing;
        QTest::newRow("on, failed") << settingOf(true, 1, 1) << failed << true << Panel::Failed;
        QTest::newRow("on, failed, minimised")
            << settingOf(true, 1, 1) << failed << false << Panel::Nothing;
        QTest::newRow("on, loading")
            << settingOf(true, 1, 1) << assistOf(DataStatusEnum::loading, 0) << true
            << Panel::Nothing;
        // A default-constructed state stands for suggestions that were never asked for.
        QTest::newRow("on, idle") << settingOf(true, 1, 1) << AIAssistState{} << true
                                  << Panel::Nothing;
    }
    void panel() {
        QFETCH(AISettingState, setting);
        QFETCH(AIAssistState, assist);
        QFETCH(bool, open);
        QFETCH(Panel, panel);
        QCOMPARE(AIControls::panelFor(setting, assist, open), panel);
    }

    // The floating button offers a minimised panel that has something to show.
    void offer_data() {
        QTest::addColumn<int>("active");
        QTest::addColumn<AIAssistState>("assist");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("shown");
        const AIAssistState two = assistOf(DataStatusEnum::loaded, 2);
        // The open flag works the other way round from the panel table: the same content that
        // fills an open panel brings up the button when the flag is false.
        QTest::newRow("minimised with suggestions") << 1 << two << false << true;
        QTest::newRow("minimised with a failure")
            << 1 << assistOf(DataStatusEnum::failed, 0) << false << true;
        QTest::newRow("panel open") << 1 << two << true << false;
        QTest::newRow("empty list") << 1 << assistOf(DataStatusEnum::loaded, 0) << false << false;
        QTest::newRow("loading") << 1 << assistOf(DataStatusEnum::loading, 0) << false << false;
        QTest::newRow("AI off") << 0 << two << false << false;
        // Follows the panel's reading of an absent value, not the switch's, so the button cannot
        // offer a panel that would open empty.
        QTest::newRow("AI absent") << -1 << two << false << false;
    }
    void offer() {
        QFETCH(int, active);
        QFETCH(AIAssistState, assist);
        QFETCH(bool, open);
        QFETCH(bool, shown);
        QCOMPARE(AIControls::offerShownFor(settingOf(true, 1, active), assist, open), shown);
    }

    // The name is put in as it is, even when it looks like a place holder.
    void noteFillsOnce() {
        // Chained arg() calls would fail here. The first would give "oleh Budi %2 pada %2.", and
        // the second would then replace both %2 marks, losing part of the name. The empty time
        // also shows that a blank value leaves just "pada ." behind.
        AIControls controls;
        QCOMPARE(controls.fillNote(QStringLiteral("AI dinonaktifkan oleh %1 pada %2."),
                                   QStringLiteral("Budi %2"), QString()),
                 QStringLiteral("AI dinonaktifkan oleh Budi %2 pada ."));
    }
};

// The .moc include below supplies the meta-object code for a Q_OBJECT class declared in a source
// file, and it must come after the class.
PELNARI_TEST(AIControlRulesTest)
#include "test_ai_control_rules.moc"
