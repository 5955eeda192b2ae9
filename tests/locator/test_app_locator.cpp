#include "feature/domain/entities/tag/tag_entity.h"
#include "feature/domain/entities/tag/tags_param.h"
#include "feature/domain/repositories/chat_repository.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "feature/domain/usecases/chat/get_unread_count_use_case.h"
#include "registered_types.h"
#include "support/app_locator_fixture.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

// How a state holder would be registered: a factory over use cases.
struct TagsHolderProbe {
    explicit TagsHolderProbe(GetTagListUseCase& tags)
        : tags(tags) {}
    GetTagListUseCase& tags;
};

} // namespace

class AppLocatorTest : public QObject {
    Q_OBJECT
private slots:
    void resolvesEveryRegisteredType_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < registeredTypes().size(); ++i)
            QTest::newRow(registeredTypes().at(i).name) << i;
    }
    // Each type resolves with its whole chain below it, once: a second request is the same
    // object.
    void resolvesEveryRegisteredType() {
        QFETCH(int, index);
        AppLocatorFixture fx;
        const RegisteredType& type = registeredTypes().at(index);
        const void* first = type.resolve(fx.locator);
        QVERIFY(first);
        QCOMPARE(type.resolve(fx.locator), first);
    }

    // Use cases share their repository and the data source under it; a later request builds
    // nothing twice, and the objects work over the real chain.
    void singletonsAreSharedAcrossRequests() {
        AppLocatorFixture fx;
        fx.signIn();
        GetTagListUseCase& tags = fx.get<GetTagListUseCase>();
        ChatRepository& chat = fx.get<ChatRepository>();
        GetUnreadCountUseCase& unread = fx.get<GetUnreadCountUseCase>();
        QCOMPARE(&fx.get<GetTagListUseCase>(), &tags);
        QCOMPARE(&fx.get<ChatRepository>(), &chat);
        QCOMPARE(&fx.get<GetUnreadCountUseCase>(), &unread);
        QVERIFY(!awaitTask(tags.invoke(TagsParam())).isEmpty());
    }

    void factoriesGiveNewObjects() {
        AppLocatorFixture fx;
        fx.locator.factory<TagsHolderProbe, TagsHolderProbe, GetTagListUseCase>();
        const std::unique_ptr<TagsHolderProbe> one = fx.locator.create<TagsHolderProbe>();
        const std::unique_ptr<TagsHolderProbe> two = fx.locator.create<TagsHolderProbe>();
        QVERIFY(one != two);
        QCOMPARE(&one->tags, &two->tags);
    }

    void aTypeRegisteredTwiceIsRefused() {
        AppLocatorFixture fx;
        QVERIFY_THROWS_EXCEPTION(ServiceLocator::RegistrationError, initServiceLocator(fx.locator));
        QVERIFY_THROWS_EXCEPTION(
            ServiceLocator::RegistrationError,
            (fx.locator.singleton<GetTagListUseCase, GetTagListUseCase, ChatRepository>()));
    }

    // A locator filled for a test leaves the process one alone.
    void initFillsOnlyTheGivenLocator() {
        AppLocatorFixture fx;
        QVERIFY(!ServiceLocator::instance().isRegistered<ChatRepository>());
    }
};

PELNARI_TEST(AppLocatorTest)
#include "test_app_locator.moc"
