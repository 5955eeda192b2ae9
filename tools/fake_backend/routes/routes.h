#pragma once

#include "fake_accounts.h"
#include "fake_secret_store.h"
#include "routing/replies.h"
#include "routing/route_table.h"
#include "streaming/event_streams.h"
#include "world/fake_world.h"
#include "world/image_files.h"

class FakeBackend;

// What route handlers work on. Handlers keep a copy; the referenced parts belong to the
// backend and outlive its route table.
struct RouteContext {
    FakeWorld& world;
    FakeAccounts& accounts;
    ImageFiles& images;
    EventStreams& streams;
};

// One function per area adds that area's routes.
void addAuthRoutes(RouteTable& table, RouteContext context);
void addConversationRoutes(RouteTable& table, RouteContext context);
void addMessageRoutes(RouteTable& table, RouteContext context);
void addConversationStateRoutes(RouteTable& table, RouteContext context);
void addTagAndViewRoutes(RouteTable& table, RouteContext context);
void addBuyerRoutes(RouteTable& table, RouteContext context);
void addCommerceRoutes(RouteTable& table, RouteContext context);
void addStoreRoutes(RouteTable& table, RouteContext context);
void addMarketplaceRoutes(RouteTable& table, RouteContext context);
void addAssistantRoutes(RouteTable& table, RouteContext context);
void addQuickReplyRoutes(RouteTable& table, RouteContext context);
void addAutoReplyRoutes(RouteTable& table, RouteContext context);
void addUserRoutes(RouteTable& table, RouteContext context);
void addGroupRoutes(RouteTable& table, RouteContext context);
void addFileRoutes(RouteTable& table, RouteContext context);
// Desktop installers for the update prompt (installer_routes.cpp).
void addInstallerRoutes(RouteTable& table, RouteContext context);
void addEchoRoute(RouteTable& table);
// Public web pages that chat links point to, for link previews.
void addPageRoutes(RouteTable& table, RouteContext context);
// The secret store beside the backend (fake_secret_store.h).
void addSecretStoreRoutes(RouteTable& table, FakeSecretStore& store);

void addStreamRoutes(RouteTable& table, RouteContext context);
// Faults set and cleared over HTTP, for the demo (fault_routes.cpp).
void addFaultRoutes(RouteTable& table, FakeBackend& backend);

inline void addAllRoutes(RouteTable& table, RouteContext context) {
    addAuthRoutes(table, context);
    addConversationRoutes(table, context);
    addMessageRoutes(table, context);
    addConversationStateRoutes(table, context);
    addTagAndViewRoutes(table, context);
    addBuyerRoutes(table, context);
    addCommerceRoutes(table, context);
    addStoreRoutes(table, context);
    addMarketplaceRoutes(table, context);
    addAssistantRoutes(table, context);
    addQuickReplyRoutes(table, context);
    addAutoReplyRoutes(table, context);
    addUserRoutes(table, context);
    addGroupRoutes(table, context);
    addFileRoutes(table, context);
    addInstallerRoutes(table, context);
    addEchoRoute(table);
    addPageRoutes(table, context);
    addStreamRoutes(table, context);
}
