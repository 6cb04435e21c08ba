/*
 * Runs a caller's drawing callback on a white ground and hands the result on as a Qt image, PNG
 * bytes, SVG text or a written file. The callback draws in logical pixels through a PictureDC,
 * which borrows a painter living only for that one render. PNG goes by way of RenderImage, while
 * SVG records the same calls through Qt's generator. Both reach WritePicture as bytes in memory,
 * so a failed drawing never touches the target.
 */
#include "platform/paint/Picture.h"

#include "platform/File.h"
#include "platform/paint/DrawingImpl.h"
#include "platform/paint/PictureImage.h"

#include <QBuffer>
#include <QByteArray>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zavrilon {

namespace {

// Pictures are laid out for a screen of 96 pixels per inch, whatever the device says.
constexpr int kPictureDpi = 96;

class PictureDC : public DC {
public:
    // The painter must outlive this context. The focus colour is fixed because its default follows
    // the desktop's palette, which would make pictures differ between themes.
    PictureDC(QPainter* painter, bool vector) {
        m_impl->painter = painter;
        m_impl->vector = vector;
        m_impl->dpiY = kPictureDpi;
        m_impl->focusColour = Qt::black;
    }
};

// Compares backwards from the last character. Only text is lowered, so tail must be given in lower
// case; the size test keeps the comparison from running past text's start.
bool EndsWith(const std::string& text, const std::string& tail) {
    if (text.size() < tail.size())
        return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

bool Sensible(int width, int height, double scale) {
    // Far beyond any page, and small enough that the pixels fit in memory.
    constexpr double kMaxPixels = 1e8;
    // The product starts with a double, so large sizes cannot overflow an int: 20000 by 10000 at
    // scale 1 gives 2e8 and is refused.
    return width > 0 && height > 0 && scale > 0 && std::isfinite(scale) &&
           width * scale * height * scale <= kMaxPixels;
}

} // namespace

bool PictureFormatOf(const std::string& path, PictureFormat& format) {
    if (EndsWith(path, ".png")) {
        format = PictureFormat::Png;
        return true;
    }
    if (EndsWith(path, ".svg")) {
        format = PictureFormat::Svg;
        return true;
    }
    return false;
}

QImage RenderImage(int width, int height, double scale, const PictureDraw& draw) {
    if (!Sensible(width, height, scale))
        return {};
    QImage image(static_cast<int>(std::lround(width * scale)),
                 static_cast<int>(std::lround(height * scale)), QImage::Format_RGB32);
    // Also catches a side rounded down to nothing, such as 1 pixel at scale 0.1.
    if (image.isNull())
        return {};
    // Lets the callback keep its logical coordinates: 300 by 200 at scale 2 fills 600 by 400
    // device pixels.
    image.setDevicePixelRatio(scale);
    // Dots per metre grow with the scale, so the physical size stays the same: scale 2 gives 96 *
    // 2 / 0.0254, rounded to 7559.
    image.setDotsPerMeterX(static_cast<int>(std::lround(kPictureDpi * scale / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kPictureDpi * scale / 0.0254)));
    // A new QImage's pixels are uninitialised.
    image.fill(Qt::white);
    QPainter painter(&image);
    PictureDC dc(&painter, false);
    draw(dc);
    return image;
}

bool RenderPng(int width, int height, double scale, const PictureDraw& draw, std::string& png) {
    const QImage image = RenderImage(width, height, scale, draw);
    if (image.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool RenderSvg(int width, int height, const std::string& title, const std::string& description,
               const PictureDraw& draw, std::string& svg) {
    if (!Sensible(width, height, 1))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    generator.setResolution(kPictureDpi);
    generator.setTitle(Utf8ToQt(title));
    generator.setDescription(Utf8ToQt(description));
    {
        // The painter must end before bytes is read, since the generator completes the document
        // only then; hence the inner block.
        QPainter painter(&generator);
        painter.fillRect(0, 0, width, height, Qt::white);
        PictureDC dc(&painter, true);
        draw(dc);
    }
    svg.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return !svg.empty();
}

bool WritePicture(const std::string& path, int width, int height, double scale,
                  const std::string& title, const std::string& description, const PictureDraw& draw,
                  std::string& error) {
    PictureFormat format = PictureFormat::Png;
    if (!PictureFormatOf(path, format)) {
        error = "the name must end in .png or .svg";
        return false;
    }
    return WritePicture(format, path, width, height, scale, title, description, draw, error);
}

bool WritePicture(PictureFormat format, const std::string& target, int width, int height,
                  double scale, const std::string& title, const std::string& description,
                  const PictureDraw& draw, std::string& error) {
    std::string bytes;
    // The scale does not reach SVG, whose size is in logical pixels.
    const bool drawn = format == PictureFormat::Png
                           ? RenderPng(width, height, scale, draw, bytes)
                           : RenderSvg(width, height, title, description, draw, bytes);
    if (!drawn) {
        error = "the picture could not be drawn at that size";
        return false;
    }
    return WriteFileContents(target, bytes, error);
}

} // namespace zavrilon
