// The windows' pictures, compiled in as JPEG or PNG resources named after the design's pictures
// (the twice-size drawing with "_2x" added), decoded by stb_image and resampled here to the size a
// window draws them at, so that the system never stretches a bitmap.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "translation.h"

namespace verolune::win32 {

// Rows of premultiplied 32-bit BGRA pixels, top row first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

// The picture drawn at `width` x `height` device pixels on a screen of `dpi`: from the twice-size
// drawing where the design says (design::drawsTwiceSize), else from the drawing at its own size.
Pixels artwork(std::string_view name, int width, int height, UINT dpi);

// The resource of a picture for the language: its own for a picture whose words are painted in that
// language, else the one every language shares; "_2x" for its twice-size drawing.
std::wstring pictureResource(std::string_view name, design::Language language, bool twiceSize);

// Lays `picture` over the rows of `target`, `targetWidth` pixels each, at `left`, `top`, its
// transparent parts showing what lies under them.
void drawOver(std::span<std::uint32_t> target, int targetWidth, const Pixels& picture, int left, int top);

} // namespace verolune::win32
