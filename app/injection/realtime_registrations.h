#pragma once

class ServiceLocator;

// The connectivity checker, desktop notifications and sounds, and the buyer-message toasts,
// where they are not registered yet. All lazy.
void registerRealtimeServices(ServiceLocator& locator);
