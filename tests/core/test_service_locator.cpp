/*
 * Checks how the service locator makes, shares and releases objects. The helper types leave traces
 * in two static members of Counter, one counting the counters made and one listing destroyed
 * objects in order, and the tests read these after using a locator. Statics last from one test to
 * the next, so init() clears them before each one. Errors are expected as exceptions, for a second
 * registration, a wrong kind of request and use after teardown.
 */
#include "injection/service_locator.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

struct Counter {
    static inline int made = 0;
    // Dependent, Clock and ClockGreeter write here too, so a single list shows the order across
    // types.
    static inline QStringList destroyed;
    explicit Counter(QString name)
        : name(std::move(name)) {
        ++made;
    }
    ~Counter() { destroyed.append(name); }
    QString name;
};

struct Dependent {
    explicit Dependent(Counter& base)
        : base(base) {}
    // Reads the base while being destroyed, so the Counter must still be alive: this object has to
    // be released before the one it refers to.
    ~Dependent() { Counter::destroyed.append(QStringLiteral("dependent of ") + base.name); }
    Counter& base;
};

struct Clock {
    ~Clock() { Counter::destroyed.append(QStringLiteral("clock")); }
};

class Greeter {
public:
    // Needed so that deleting a ClockGreeter through a Greeter pointer runs its own destructor,
    // which records the release.
    virtual ~Greeter() = default;
    virtual QString greeting() const = 0;
};

class ClockGreeter : public Greeter {
public:
    ClockGreeter(Clock& clock, Counter& counter)
        : m_clock(clock)
        , m_counter(counter) {}
    ~ClockGreeter() override { Counter::destroyed.append(QStringLiteral("greeter")); }
    QString greeting() const override { return QStringLiteral("hello from ") + m_counter.name; }
    // Public so that a test can compare its address with the locator's singleton.
    Clock& m_clock;
    Counter& m_counter;
};

} // namespace

class ServiceLocatorTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Counter::made = 0;
        Counter::destroyed.clear();
    }

    void singletonIsMadeOnceOnFirstUse() {
        ServiceLocator locator;
        locator.registerLazySingleton<Counter>(
            [] { return std::make_unique<Counter>(QStringLiteral("one")); });
        // Registering only stores the recipe; the counter is made by the first get() below.
        QCOMPARE(Counter::made, 0);
        Counter& first = locator.get<Counter>();
        Counter& second = locator.get<Counter>();
        QCOMPARE(&first, &second);
        QCOMPARE(Counter::made, 1);
    }

    void factoryMakesANewObjectEachTime() {
        ServiceLocator locator;
        locator.registerFactory<Counter>(
            [] { return std::make_unique<Counter>(QStringLiteral("f")); });
        auto a = locator.create<Counter>();
        auto b = locator.create<Counter>();
        // Both objects are still held here, so the second can't have reused the address of a
        // deleted first one.
        QVERIFY(a.get() != b.get());
        QCOMPARE(Counter::made, 2);
    }

    void secondRegistrationIsRefused() {
        ServiceLocator locator;
        locator.registerFactory<Counter>([] { return std::make_unique<Counter>(QString()); });
        // The type alone decides: it is refused although the first registration was a factory and
        // this one is a singleton.
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError,
                                 locator.registerLazySingleton<Counter>(
                                     [] { return std::make_unique<Counter>(QString()); }));
    }

    void wrongKindOrMissingIsAnError() {
        ServiceLocator locator;
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, locator.get<Counter>());
        locator.registerFactory<Counter>([] { return std::make_unique<Counter>(QString()); });
        // The type is known by now, but as a factory; get() serves singletons and create() serves
        // factories.
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, locator.get<Counter>());
    }

    // One line per registration: the implementation is made from the locator's singletons.
    void shortFormsBuildFromDependencies() {
        ServiceLocator locator;
        locator.singleton<Clock>();
        locator.registerLazySingleton<Counter>(
            [] { return std::make_unique<Counter>(QStringLiteral("base")); });
        // The first type is the one asked for, the second the one made, and the rest name the
        // singletons passed to its constructor, in the order of its parameters.
        locator.singleton<Greeter, ClockGreeter, Clock, Counter>();
        // Registered under ClockGreeter and not Greeter, so it does not clash with the line above.
        locator.factory<ClockGreeter, ClockGreeter, Clock, Counter>();

        Greeter& greeter = locator.get<Greeter>();
        QCOMPARE(&greeter, &locator.get<Greeter>());
        QCOMPARE(greeter.greeting(), QStringLiteral("hello from base"));
        const std::unique_ptr<ClockGreeter> a = locator.create<ClockGreeter>();
        const std::unique_ptr<ClockGreeter> b = locator.create<ClockGreeter>();
        QVERIFY(a != b);
        QCOMPARE(&a->m_clock, &locator.get<Clock>());
        QCOMPARE(&b->m_counter, &locator.get<Counter>());
        // Three greeters exist by now, the singleton and two from the factory, and all were built
        // on the same Counter.
        QCOMPARE(Counter::made, 1);
    }

    // Teardown releases the singletons, the last made first, and the locator serves nothing
    // afterwards, so no singleton is made again to outlive the application.
    void tearDownReleasesInReverseAndEndsService() {
        ServiceLocator locator;
        locator.registerLazySingleton<Counter>(
            [] { return std::make_unique<Counter>(QStringLiteral("base")); });
        locator.singleton<Clock>();
        locator.singleton<Greeter, ClockGreeter, Clock, Counter>();
        // Only the greeter is asked for; its Clock and Counter are made on the way, which gives
        // the three releases counted below.
        locator.get<Greeter>();
        locator.tearDown();
        // The greeter's dependencies were made before it, in either order.
        QCOMPARE(Counter::destroyed.first(), QStringLiteral("greeter"));
        QCOMPARE(Counter::destroyed.size(), 3);
        QVERIFY(locator.isTornDown());
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, locator.get<Clock>());
        // Teardown also ends registration, so a type can't be brought back by registering it anew.
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, locator.singleton<Clock>());
    }

    void singletonsAreReleasedInReverseOrderOfCreation() {
        {
            // Lives in an inner block, so here its destructor does the releasing, without a call
            // to tearDown().
            ServiceLocator locator;
            locator.registerLazySingleton<Counter>(
                [] { return std::make_unique<Counter>(QStringLiteral("base")); });
            // The recipe asks the locator for the Counter while the Dependent is being made. The
            // Counter is therefore finished first and released last, although the Dependent was
            // requested first.
            locator.registerLazySingleton<Dependent>(
                [&locator] { return std::make_unique<Dependent>(locator.get<Counter>()); });
            locator.get<Dependent>();
        }
        QCOMPARE(Counter::destroyed,
                 (QStringList{QStringLiteral("dependent of base"), QStringLiteral("base")}));
    }
};

PELNARI_TEST(ServiceLocatorTest)
#include "test_service_locator.moc"
