/*
 * Drives the process-wide Confirmation object directly, with no window. Most tests hand it script
 * functions that append to an array, then submit or cancel and compare the array with what should
 * have run. The object outlives every test, so a question left open by one would make the next
 * show() fail; cleanup closes it.
 */
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "support/test_registry.h"

#include <QJSEngine>
#include <QSignalSpy>
#include <QTest>

namespace {

// A script world where callbacks record what they saw of the question.
struct Script {
    QJSEngine engine;
    Script() {
        // An object without a parent would otherwise pass to the script engine with newQObject and
        // be deleted along with it; the singleton has to survive each Script.
        QJSEngine::setObjectOwnership(&Confirmation::instance(), QJSEngine::CppOwnership);
        engine.globalObject().setProperty(QStringLiteral("Confirmation"),
                                          engine.newQObject(&Confirmation::instance()));
        engine.evaluate(QStringLiteral("var calls = []"));
    }
    // A callback that records its name and whether a question was showing when it ran.
    QJSValue callback(const QString& name) {
        // The outer parentheses make this an expression, so evaluate returns the function itself.
        // Named "first" and run after closing, it records "first:false".
        return engine.evaluate(
            QStringLiteral("(function() { calls.push('%1:' + Confirmation.showing) })").arg(name));
    }
    QStringList calls() {
        return engine.evaluate(QStringLiteral("calls")).toVariant().toStringList();
    }
};

} // namespace

// One question at a time; submitting closes, then calls back; cancelling runs nothing.
class ConfirmationTest : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this after each test, a failed one included.
    void cleanup() { Confirmation::instance().cancel(); }

    void submitClosesThenCallsBack() {
        Script script;
        Confirmation& confirmation = Confirmation::instance();
        QSignalSpy submitted(&confirmation, &Confirmation::submitted);
        QVERIFY(confirmation.show(QStringLiteral("Hapus template?"), script.callback("first")));
        QVERIFY(confirmation.showing());
        confirmation.submit();
        QVERIFY(!confirmation.showing());
        // The "false" proves the order: the question was already closed when the callback ran.
        QCOMPARE(script.calls(), QStringList{QStringLiteral("first:false")});
        QCOMPARE(submitted.count(), 1);
        confirmation.submit(); // nothing open: nothing runs again
        QCOMPARE(script.calls().size(), 1);
    }

    void oneQuestionAtATime() {
        Script script;
        Confirmation& confirmation = Confirmation::instance();
        QVERIFY(confirmation.show(QStringLiteral("first"), script.callback("first")));
        QVERIFY(!confirmation.show(QStringLiteral("second"), script.callback("second")));
        // A delete question shares the one place with ordinary ones, so it is refused too, and the
        // first message stays.
        QVERIFY(!confirmation.showDelete(QStringLiteral("third"), script.callback("third")));
        QCOMPARE(confirmation.message(), QStringLiteral("first"));
        confirmation.submit();
        QCOMPARE(script.calls(), QStringList{QStringLiteral("first:false")});
    }

    void cancelRunsNothing() {
        Script script;
        Confirmation& confirmation = Confirmation::instance();
        QVERIFY(confirmation.showDelete(QStringLiteral("Hapus?"), script.callback("delete")));
        confirmation.cancel();
        QVERIFY(!confirmation.showing());
        // Submitting after the cancel shows that the callback was dropped, not kept for later.
        confirmation.submit();
        QVERIFY(script.calls().isEmpty());
    }

    // The callback may ask the next question: the first is already closed.
    void callbackMayAskAgain() {
        Script script;
        Confirmation& confirmation = Confirmation::instance();
        // The callback records the result of its own show(). Were the question closed only after
        // the callback, the entry would read "asked:false".
        const QJSValue chained = script.engine.evaluate(QStringLiteral(
            "(function() { calls.push('asked:' + Confirmation.show('next', null)) })"));
        QVERIFY(confirmation.show(QStringLiteral("first"), chained));
        confirmation.submit();
        QCOMPARE(script.calls(), QStringList{QStringLiteral("asked:true")});
        QVERIFY(confirmation.showing());
        QCOMPARE(confirmation.message(), QStringLiteral("next"));
    }

    void labels() {
        Confirmation& confirmation = Confirmation::instance();
        QVariantMap options{{QStringLiteral("titleSubmit"), QStringLiteral("OK")},
                            {QStringLiteral("disableCancelButton"), true}};
        QVERIFY(confirmation.show(QStringLiteral("m"), QJSValue(), options));
        QCOMPARE(confirmation.titleSubmit(), QStringLiteral("OK"));
        QVERIFY(confirmation.disableCancelButton());
        confirmation.cancel();
        QVERIFY(confirmation.showDelete(QStringLiteral("m"), QJSValue()));
        QCOMPARE(confirmation.kind(), int(Confirmation::Delete));
        // The option given to the previous question must not carry over to the next one.
        QVERIFY(!confirmation.disableCancelButton());
        QVERIFY(!confirmation.titleSubmit().isEmpty());
        QVERIFY(!confirmation.titleCancel().isEmpty());
    }
};

PELNARI_TEST(ConfirmationTest)
#include "test_confirmation.moc"
