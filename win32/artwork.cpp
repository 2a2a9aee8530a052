/*
 * Turns a named picture resource into premultiplied pixels of an exact size and blends such pixels
 * into a caller's buffer. A request settles the language and drawing size first, then the resource
 * is unpacked in memory, converted and resampled across and then down. Nothing is cached, so
 * asking again for the same picture repeats that work. A picture that can't be found or decoded
 * comes back with no pixels, and laying it over a target changes nothing.
 */
#include "artwork.h"

#include <algorithm>
#include <string>
#include <utility>

#include "dpi.h"
#include "text.h"
#include "window_design.h"

// Debian's stb_image, compiled in for the two formats the pictures come in: decoding them here
// spares the start the imaging component and the COM libraries it brings.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_FAILURE_STRINGS
#include <stb_image.h>

namespace verolune::win32 {

namespace {

// A missing resource and one that can't be decoded both give empty data, which is how artwork
// knows to try another drawing.
Pixels decode(const std::wstring& resourceName)
{
    HRSRC resource = FindResourceW(nullptr, resourceName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        return {};
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four bytes a pixel whatever the picture holds, so a JPEG arrives with
    // alpha 255 and the loop below can step by four.
    stbi_uc* decoded = stbi_load_from_memory(static_cast<const stbi_uc*>(bytes),
        static_cast<int>(SizeofResource(nullptr, resource)), &width, &height, &channels, 4);
    if (!decoded) {
        return {};
    }
    // Straight RGBA in, premultiplied BGRA out, as drawOver lays them.
    Pixels pixels{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    for (std::size_t at = 0; at < pixels.data.size(); ++at) {
        const stbi_uc* rgba = decoded + at * 4;
        const std::uint32_t alpha = rgba[3];
        // Adding 127 before dividing rounds to the nearest: 200 at alpha 128 gives 25727 / 255, so
        // 100.
        const auto premultiplied = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
        pixels.data[at]
            = alpha << 24 | premultiplied(rgba[0]) << 16 | premultiplied(rgba[1]) << 8 | premultiplied(rgba[2]);
    }
    stbi_image_free(decoded);
    return pixels;
}

// One pass of an area-averaging resample along rows (or, with the strides swapped, columns): each
// target pixel is the mean of the source pixels it covers, weighted by how much of each it covers.
// It shrinks without losing thin lines and widens without blocks.
void resampleLine(const std::uint32_t* source, std::ptrdiff_t sourceStep, int sourceLength, std::uint32_t* target,
    std::ptrdiff_t targetStep, int targetLength)
{
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int at = 0; at < targetLength; ++at) {
        const double from = at * ratio;
        const double to = from + ratio;
        double sums[4] = {};
        // Shrinking 3 pixels to 2 makes the ratio 1.5: the first target takes pixel 0 with weight
        // 1 and half of pixel 1. The check against sourceLength stops a rounding excess in `to`
        // from reading past the end.
        for (int index = static_cast<int>(from); index < sourceLength && index < to; ++index) {
            const double weight = std::min<double>(to, index + 1) - std::max<double>(from, index);
            const std::uint32_t pixel = source[index * sourceStep];
            for (int channel = 0; channel < 4; ++channel) {
                sums[channel] += weight * ((pixel >> (8 * channel)) & 0xff);
            }
        }
        std::uint32_t result = 0;
        for (int channel = 0; channel < 4; ++channel) {
            const double value = std::clamp(sums[channel] / ratio + 0.5, 0.0, 255.0);
            result |= static_cast<std::uint32_t>(value) << (8 * channel);
        }
        target[at * targetStep] = result;
    }
}

// Averaging needs premultiplied pixels, or the colour hidden in transparent ones would bleed into
// the edges. Both sizes must be above zero, which artwork checks.
Pixels resample(Pixels source, int width, int height)
{
    if (source.width == width && source.height == height) {
        return source;
    }
    Pixels across{width, source.height, std::vector<std::uint32_t>(std::size_t(width) * source.height)};
    for (int row = 0; row < source.height; ++row) {
        resampleLine(&source.data[std::size_t(row) * source.width], 1, source.width,
            &across.data[std::size_t(row) * width], 1, width);
    }
    Pixels result{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    for (int column = 0; column < width; ++column) {
        // Both buffers are `width` pixels wide by now, so that is the step from one row to the
        // next in each.
        resampleLine(&across.data[column], width, source.height, &result.data[column], width, height);
    }
    return result;
}

} // namespace

std::wstring pictureResource(std::string_view name, design::Language language, bool twiceSize)
{
    std::wstring resource = wide(name);
    // The pictures with painted words are drawn once per language (the build embeds the English
    // ones as NAME_en); the others serve every language.
    if (language == design::Language::English) {
        const std::wstring english = resource + L"_en";
        // Only the name without "_2x" is looked up, so the language is settled before the size, as
        // in NAME_en_2x.
        if (FindResourceW(nullptr, english.c_str(), MAKEINTRESOURCEW(10)) != nullptr) { // RT_RCDATA
            resource = english;
        }
    }
    return twiceSize ? resource + L"_2x" : resource;
}

Pixels artwork(std::string_view name, int width, int height, UINT dpi)
{
    if (width <= 0 || height <= 0) {
        return {};
    }
    const bool twiceSize = design::drawsTwiceSize(static_cast<double>(dpi) / kDesignDpi);
    const design::Language language = design::currentLanguage();
    Pixels stored = decode(pictureResource(name, language, twiceSize));
    // A picture without a usable twice-size drawing falls back to its ordinary one, which is then
    // enlarged if need be.
    if (stored.data.empty() && twiceSize) {
        stored = decode(pictureResource(name, language, false));
    }
    if (stored.data.empty()) {
        return {};
    }
    return resample(std::move(stored), width, height);
}

// Parts beyond the target's edges are skipped, so `left` and `top` may be negative. `targetWidth`
// must not be zero, as the height is found by dividing by it.
void drawOver(std::span<std::uint32_t> target, int targetWidth, const Pixels& picture, int left, int top)
{
    const auto targetHeight = static_cast<int>(target.size() / std::size_t(targetWidth));
    for (int row = 0; row < picture.height; ++row) {
        const int y = top + row;
        if (y < 0 || y >= targetHeight) {
            continue;
        }
        for (int column = 0; column < picture.width; ++column) {
            const int x = left + column;
            if (x < 0 || x >= targetWidth) {
                continue;
            }
            const std::uint32_t over = picture.data[std::size_t(row) * picture.width + column];
            std::uint32_t& under = target[std::size_t(y) * targetWidth + x];
            const std::uint32_t keep = 255 - (over >> 24);
            std::uint32_t result = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint32_t shift = 8 * channel;
                // The picture's colour already carries its alpha, so only what lies under is
                // scaled: 100 at alpha 128 over 200 gives 100 + 100.
                const std::uint32_t value = ((over >> shift) & 0xff) + (((under >> shift) & 0xff) * keep + 127) / 255;
                // The cap keeps a channel brighter than its alpha from spilling into the next one.
                result |= std::min<std::uint32_t>(value, 255) << shift;
            }
            under = result;
        }
    }
}

} // namespace verolune::win32
