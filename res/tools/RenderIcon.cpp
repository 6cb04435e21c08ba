// Renders an SVG icon to a PNG of the given size: RenderIcon in.svg size out.png.
// Used at build time for the desktop's fixed-size icons.

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: RenderIcon in.svg size out.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = std::atoi(argv[2]);
    const QIcon icon(QString::fromLocal8Bit(argv[1]));
    const QPixmap pixmap = icon.pixmap(QSize(size, size));
    if (pixmap.isNull() || !pixmap.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "RenderIcon: cannot render %s\n", argv[1]);
        return 1;
    }
    return 0;
}
