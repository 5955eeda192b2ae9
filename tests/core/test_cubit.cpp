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
        cubit.set(2);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(cubit.state().count, 2);
        cubit.close();
        cubit.set(3);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(cubit.state().count, 2);
    }
};

PELNARI_TEST(CubitTest)
#include "test_cubit.moc"
