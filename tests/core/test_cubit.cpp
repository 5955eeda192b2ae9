/*
 * Checks through signal spies when a cubit tells its listeners something: a state goes out if it
 * differs from the current one, an effect goes out on each call, and after close neither does.
 * CountCubit gives the tests public ways into emitState and emitEffect, with a single int as the
 * state.
 */
#include "core/abstract/cubit.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct CountState {
    int count = 0;
    bool operator==(const CountState&) const = default;
};

class CountCubit : public Cubit<CountState> {
public:
    CountCubit()
        : Cubit(CountState{}) {}
    void set(int count) { emitState(CountState{count}); }
    void announce(const QString& text) { emitEffect(Effect::toastInfo(text)); }
};

} // namespace

class CubitTest : public QObject {
    Q_OBJECT
private slots:
    void emitsOnlyOnChangeAndNotAfterClose() {
        CountCubit cubit;
        QSignalSpy spy(&cubit, &CubitBase::stateChanged);
        cubit.set(0);
        QCOMPARE(spy.size(), 0);
        cubit.set(2);
        // Equal to the state just set, so the spy stays at 1.
        cubit.set(2);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(cubit.state().count, 2);
        cubit.close();
        cubit.set(3);
        // The 3 passed after close neither signals nor replaces the stored 2.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(cubit.state().count, 2);
    }

    // Effects are one-off signals beside the state: each one is delivered with its payload,
    // never stored, and none after close.
    void effectsAreSignalledOnceAndNotAfterClose() {
        CountCubit cubit;
        QSignalSpy states(&cubit, &CubitBase::stateChanged);
        QSignalSpy effects(&cubit, &CubitBase::effect);
        cubit.announce(QStringLiteral("a"));
        cubit.announce(QStringLiteral("a"));
        // Two equal texts give two signals, where two equal states give one.
        QCOMPARE(effects.size(), 2);
        QCOMPARE(effects.at(1).at(0).value<Effect>(), Effect::toastInfo(QStringLiteral("a")));
        QCOMPARE(states.size(), 0);
        cubit.close();
        cubit.announce(QStringLiteral("b"));
        QCOMPARE(effects.size(), 2);
    }
};

PELNARI_TEST(CubitTest)
#include "test_cubit.moc"
