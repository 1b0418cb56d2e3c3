// Draws the program's pictures: the splash bitmap "zorv.bmp" (156 x 136, 256 colours) and the
// splash window's built-in picture. Run it again to make them anew (the desktop icon is the same
// emblem, kept as data/zorvelle.svg):
//   make_pictures <data folder> <splash resource folder>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// A fixed 256-colour palette: a 6 x 7 x 6 colour cube and four greys.
QList<QRgb> palette256() {
    QList<QRgb> colours;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b)
                colours.append(qRgb(r * 51, g * 255 / 6, b * 51));
    for (int grey : {32, 96, 160, 224})
        colours.append(qRgb(grey, grey, grey));
    return colours;
}

// The emblem: a night sky, a ringed planet and a bold Z that launches upwards like a trail.
void drawEmblem(QPainter &p, const QRectF &r, bool withSky) {
    p.setRenderHint(QPainter::Antialiasing);
    if (withSky) {
        QLinearGradient sky(r.topLeft(), r.bottomLeft());
        sky.setColorAt(0, QColor(10, 20, 70));
        sky.setColorAt(1, QColor(20, 110, 140));
        p.fillRect(r, sky);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 220));
        const QPointF stars[] = {{0.1, 0.12},  {0.3, 0.08}, {0.85, 0.15}, {0.72, 0.3},
                                 {0.15, 0.45}, {0.9, 0.55}, {0.05, 0.8},  {0.55, 0.1}};
        for (const QPointF &s : stars)
            p.drawEllipse(QPointF(r.left() + s.x() * r.width(), r.top() + s.y() * r.height()),
                          r.width() / 110, r.width() / 110);
    }
    const double w = r.width();
    const double h = r.height();
    auto at = [&](double x, double y) { return QPointF(r.left() + x * w, r.top() + y * h); };

    // Planet with a ring.
    QRadialGradient planet(at(0.74, 0.72), w * 0.2, at(0.68, 0.64));
    planet.setColorAt(0, QColor(120, 220, 160));
    planet.setColorAt(1, QColor(20, 90, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(planet);
    p.drawEllipse(at(0.74, 0.72), w * 0.16, w * 0.16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 220, 140), w * 0.025));
    p.save();
    p.translate(at(0.74, 0.72));
    p.rotate(-18);
    p.drawEllipse(QPointF(0, 0), w * 0.26, w * 0.07);
    p.restore();

    // The Z.
    QPainterPath z;
    z.moveTo(at(0.16, 0.22));
    z.lineTo(at(0.62, 0.22));
    z.lineTo(at(0.22, 0.78));
    z.lineTo(at(0.66, 0.78));
    p.setPen(QPen(Qt::white, w * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(z);
    p.setPen(QPen(QColor(255, 150, 30), w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(z);
}

QImage toIndexed(const QImage &image) {
    return image.convertToFormat(QImage::Format_Indexed8, palette256(), Qt::DiffuseDither);
}

bool save(const QImage &image, const QString &path) {
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures <data folder> <splash resource folder>\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString resources = QString::fromLocal8Bit(argv[2]);

    QImage splash(156, 136, QImage::Format_RGB32);
    {
        QPainter p(&splash);
        drawEmblem(p, splash.rect(), true);
    }

    // The built-in picture is the same scene in greys, so a glance tells which one is shown.
    QImage builtIn =
        splash.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);

    const bool ok = save(toIndexed(splash), data + QStringLiteral("/zorv.bmp")) &&
                    save(toIndexed(builtIn), resources + QStringLiteral("/splash-builtin.bmp"));
    return ok ? 0 : 1;
}
