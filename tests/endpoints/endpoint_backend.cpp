/*
 * Sets up the backend that endpoint cases talk to and collects the ids they need. For the fake
 * backend, start builds a new fixture and seeded world each time and stop tears the fixture down.
 * For an external one, the first start signs in and reads ids from the backend's lists, and later
 * calls reuse that session. Each id found sets its bit in the world's known flags, so an unset bit
 * means there is no such id to use.
 */
#include "endpoint_backend.h"

#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistants_param.h"
#include "feature/domain/entities/conversation/conversation_list_response.h"
#include "feature/domain/entities/conversation/conversation_param.h"
#include "feature/domain/entities/order/order_entity.h"
#include "feature/domain/entities/order/order_param.h"
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/category_list_param.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_param.h"
#include "support/wait_for.h"

#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace {

QString environment(const char* name) {
    // An unset variable gives an empty string, so isExternal treats unset and empty alike.
    return qEnvironmentVariable(name);
}

// A reply, or nothing when the backend refused: discovery takes what it can get.
std::optional<QJsonObject> tryReply(QCoro::Task<QJsonObject> request) {
    try {
        // The request is awaited inside the try block, so an error thrown while it runs is caught
        // here too. Anything not derived from std::exception still passes through.
        return awaitTask(std::move(request));
    } catch (const std::exception& error) {
        qWarning("endpoint discovery: %s", error.what());
        return std::nullopt;
    }
}

} // namespace

EndpointBackend::EndpointBackend() {
    // A real picture, so a backend that looks at it finds one.
    QImage image(24, 16, QImage::Format_RGB32);
    // A new QImage of this format has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    // The file lives in the temporary directory owned by this object and goes away with it, so the
    // path must not be used for longer than that.
    m_imagePath = m_files.filePath(u"tabel ukuran.png"_s);
    if (!image.save(m_imagePath, "PNG"))
        qFatal("cannot write %s", qPrintable(m_imagePath));
}

EndpointBackend::~EndpointBackend() = default;

bool EndpointBackend::isExternal() {
    return !environment("PELNARI_TEST_BASE_URL").isEmpty();
}

// Must be called before api(), which dereferences m_api without a check.
void EndpointBackend::start() {
    if (isExternal()) {
        // m_api doubles as the sign that the external session exists.
        if (!m_api)
            startExternal();
        return;
    }
    m_fixture = std::make_unique<HttpFixture>();
    m_fixture->signIn();
    m_api = std::make_unique<ApiService>(*m_fixture->client);
    m_world = fakeWorld(m_imagePath);
}

void EndpointBackend::stop() {
    // A real backend keeps its session for the next case.
    if (m_fixture) {
        // The ApiService was built on the fixture's client, so it goes before the fixture. Until
        // the next start, api() has nothing to return.
        m_api.reset();
        m_fixture.reset();
    }
}

void EndpointBackend::startExternal() {
    // Options and base address are static on BaseApiService, so values left by earlier tests are
    // replaced before the client is built.
    BaseApiService::options() = HttpClientOptions{};
    const QUrl baseUrl(environment("PELNARI_TEST_BASE_URL"));
    BaseApiService::setBaseUrl(baseUrl);
    HttpClientDependencies dependencies;
    // The client gets a pointer to m_tokens, which is declared before m_client and therefore
    // destroyed after it.
    dependencies.tokens = &m_tokens;
    // Captured by value, because the local baseUrl ends with this function while the callback
    // stays with the client.
    dependencies.appHostUrl = [baseUrl] { return baseUrl; };
    m_client = std::make_unique<BaseApiService>(dependencies);
    m_api = std::make_unique<ApiService>(*m_client);

    m_world.email = environment("PELNARI_TEST_EMAIL");
    m_world.password = environment("PELNARI_TEST_PASSWORD");
    m_world.imagePath = m_imagePath;
    const LoginEntity login = LoginEntity::fromJson(
        awaitTask(m_api->loginUser(LoginParam{m_world.email, m_world.password})));
    // Without a token the external cases cannot run signed in, so the whole process ends here with
    // the backend's message.
    if (!login.token)
        qFatal("sign-in to the test backend failed: %s", qPrintable(login.message));
    // Stored before discoverWorld, whose requests need the signed-in session.
    m_tokens.token = login.token;
    m_tokens.refreshToken = login.refreshToken;
    if (login.data && login.data->tenantId) {
        m_world.tenantId = *login.data->tenantId;
        m_world.known |= EndpointWorld::tenant;
    }
    discoverWorld();
}

// The ids the read-only cases need, taken from the backend's own lists.
void EndpointBackend::discoverWorld() {
    // Buyer, store and channel come from the same conversation, so they belong together. A refused
    // or empty inbox leaves their bits unset and the search goes on.
    if (const auto inbox = tryReply(m_api->getConversationList(ConversationParam()))) {
        const ConversationListResponse page = ConversationListResponse::fromJson(*inbox);
        if (page.data && !page.data->isEmpty()) {
            const ConversationEntity& first = page.data->first();
            m_world.buyerId = first.buyerId;
            m_world.known |= EndpointWorld::buyer;
            if (first.storeId) {
                m_world.storeId = *first.storeId;
                m_world.known |= EndpointWorld::store;
            }
            if (first.channelId) {
                m_world.channelId = *first.channelId;
                m_world.known |= EndpointWorld::channel;
            }
        }
    }
    // The order query takes both ids, so it is skipped when the inbox did not give them.
    if (m_world.has(EndpointWorld::buyer | EndpointWorld::store)) {
        const OrderParam query{m_world.buyerId, m_world.storeId, std::nullopt, 1, 25};
        if (const auto orders = tryReply(m_api->getOrders(query))) {
            for (const OrderEntity& order : OrderEntity::toList(orders->value("data"_L1))) {
                // Takes the first order with a usable id: for ids missing, "" and "A1" it keeps
                // "A1".
                if (order.orderId && !order.orderId->isEmpty()) {
                    m_world.orderId = *order.orderId;
                    m_world.known |= EndpointWorld::order;
                    break;
                }
            }
        }
    }
    // Assistants and categories do not depend on the inbox, so they are looked up even when it
    // gave nothing.
    if (const auto assistants = tryReply(m_api->getChatAssistants(ChatAssistantsParam{{}, 1}))) {
        const auto rows = ChatAssistantEntity::toList(assistants->value("data"_L1));
        if (!rows.isEmpty()) {
            m_world.assistantId = rows.first().id;
            m_world.known |= EndpointWorld::assistant;
        }
    }
    if (const auto categories = tryReply(m_api->getCategoryList(CategoryListParam()))) {
        const auto rows = CategoryEntity::toList(categories->value("data"_L1));
        if (!rows.isEmpty()) {
            m_world.categoryId = rows.first().categoryId;
            m_world.known |= EndpointWorld::category;
        }
    }
}
