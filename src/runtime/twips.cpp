/*
 * Converts twips to pixels at the primary screen's logical DPI, using 96 when there is no screen.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

int twipsToPixels(int twips) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 96 DPI, 1440 twips give 96 pixels and 15 twips give 1.
    return qRound(twips * dpi / 1440.0);
}

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
