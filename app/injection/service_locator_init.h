#pragma once

class ServiceLocator;

// Fills the locator once at start-up, layer by layer from the top; nothing is made until it
// is first asked for. State holders are not registered: they are QML types that their pages
// declare, taking their use cases from the locator. A second call is refused, as is any
// type registered twice.
void initServiceLocator(ServiceLocator& locator);
