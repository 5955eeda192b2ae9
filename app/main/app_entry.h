#pragma once

#include <QtGlobal>

class QQmlApplicationEngine;

// The one entry point the host resolves in the application library.
extern "C" Q_DECL_EXPORT void pelnari_app_main(QQmlApplicationEngine* engine);
