/*
 * Converts twips to pixels at the primary screen's logical DPI times one process-wide interface
 * scale; setInterfaceScale keeps that scale positive.
 */
#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
qreal scale = 1.0;
}

void setInterfaceScale(qreal newScale) {
    scale = newScale > 0 ? newScale : 1.0;
}

qreal interfaceScale() {
    return scale;
}

int twipsToPixels(int twips) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 96 DPI and scale 1.5, 1440 twips give 144 pixels.
    return qRound(twips * dpi * scale / 1440.0);
}

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}
