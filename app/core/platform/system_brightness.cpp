/*
 * Compares the application palette's background with its text: a darker background means dark,
 * equal lightness means light.
 */
#include "core/platform/system_brightness.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWindow>

bool platformPrefersDark(const QWindow* window) {
    Q_UNUSED(window);
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}
