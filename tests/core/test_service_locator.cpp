#include "injection/service_locator.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

struct Counter {
    static inline int made = 0;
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
    ~Dependent() { Counter::destroyed.append(QStringLiteral("dependent of ") + base.name); }
    Counter& base;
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
        QVERIFY(a.get() != b.get());
        QCOMPARE(Counter::made, 2);
    }

    void secondRegistrationIsRefused() {
        ServiceLocator locator;
        locator.registerFactory<Counter>([] { return std::make_unique<Counter>(QString()); });
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError,
                                 locator.registerLazySingleton<Counter>(
                                     [] { return std::make_unique<Counter>(QString()); }));
    }

    void wrongKindOrMissingIsAnError() {
        ServiceLocator locator;
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, locator.get<Counter>());
        locator.registerFactory<Counter>([] { return std::make_unique<Counter>(QString()); });
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, locator.get<Counter>());
    }

    void singletonsAreReleasedInReverseOrderOfCreation() {
        {
            ServiceLocator locator;
            locator.registerLazySingleton<Counter>(
                [] { return std::make_unique<Counter>(QStringLiteral("base")); });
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
