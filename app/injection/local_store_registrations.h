#pragma once

#include <QCoro/QCoroTask>

class AccountHelper;
class LocalDataSource;
class ServiceLocator;

// Registers the local stores as lazy singletons of `locator`: the preference store, the
// secure store, the box store, the session store, the account cache and LocalDataSource over
// them, with the account cache following the data source. A store registered already is left
// as it is, so the start-up step of the box store can make sure of them whoever registered
// first, and a test can put its own stores in first. Nothing here reaches another locator.
void registerLocalStores(ServiceLocator& locator);

// The account cache follows what the data source stores: written settings replace the cached
// ones, a written user replaces the cached user and has the user's stored settings read into
// the cache (so each sign-in brings its own), the end of the login session clears both.
void connectAccountCache(LocalDataSource& local, AccountHelper& account);

// Start-up: fills the account cache with the stored user and settings. A box-store error
// passes on.
QCoro::Task<> loadAccountCache(LocalDataSource& local, AccountHelper& account);
