#pragma once

#include <QString>

// Texts of the start checks and sign-in in the language of the mounted app root (through the
// UI context); without a root, in the language the app installed last.
namespace auth_texts {

QString text(const char* id);
// "Terjadi masalah, silahkan coba lagi atau mulai ulang aplikasi" and its English form.
QString problemOccurred();

} // namespace auth_texts
