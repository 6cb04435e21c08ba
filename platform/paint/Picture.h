#pragma once

// Pictures drawn through a device context into files and images, without windows.

#include "platform/paint/Drawing.h"

#include <functional>
#include <string>

namespace zavrilon {

// Draws a picture of the size given to it, in logical pixels.
using PictureDraw = std::function<void(DC& dc)>;

enum class PictureFormat { Png, Svg };

// The format a file name asks for by its extension (".png" or ".svg", in any case); false
// for any other name.
bool PictureFormatOf(const std::string& path, PictureFormat& format);

// The picture as PNG bytes, scale device pixels to a logical pixel (2 for print).
bool RenderPng(int width, int height, double scale, const PictureDraw& draw, std::string& png);
// The picture as SVG: lines and areas as vectors, texts as text, with a title and a
// description for readers.
bool RenderSvg(int width, int height, const std::string& title, const std::string& description,
               const PictureDraw& draw, std::string& svg);

// Renders the picture in the format of path's extension and writes it as pages are
// written (platform/File.h); false with the reason in error.
bool WritePicture(const std::string& path, int width, int height, double scale,
                  const std::string& title, const std::string& description, const PictureDraw& draw,
                  std::string& error);
// The same in the format given, to target (kStandardOutputPath for standard output).
bool WritePicture(PictureFormat format, const std::string& target, int width, int height,
                  double scale, const std::string& title, const std::string& description,
                  const PictureDraw& draw, std::string& error);

} // namespace zavrilon
