#include "artwork.h"

#include <algorithm>
#include <string>

#include <wincodec.h>

#include "dpi.h"
#include "text.h"

namespace verolune::win32 {

namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface> class Com final {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com()
    {
        if (pointer_) {
            pointer_->Release();
        }
    }
    Interface** out() { return &pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }
    Interface* get() const { return pointer_; }

private:
    Interface* pointer_ = nullptr;
};

Pixels decode(const std::wstring& resourceName)
{
    HRSRC resource = FindResourceW(nullptr, resourceName.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        return {};
    }
    // The first imaging factory, which every system since Vista has; the later one needs Windows 8.
    Com<IWICImagingFactory> factory;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
            reinterpret_cast<void**>(factory.out())))
        || FAILED(factory->CreateStream(stream.out()))
        || FAILED(stream->InitializeFromMemory(
            static_cast<BYTE*>(const_cast<void*>(bytes)), SizeofResource(nullptr, resource)))
        || FAILED(
            factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out()))
        || FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out()))
        || FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
            0.0, WICBitmapPaletteTypeCustom))
        || FAILED(converter->GetSize(&width, &height))) {
        return {};
    }
    Pixels pixels{
        static_cast<int>(width), static_cast<int>(height), std::vector<std::uint32_t>(std::size_t{width} * height)};
    if (FAILED(converter->CopyPixels(
            nullptr, width * 4, width * height * 4, reinterpret_cast<BYTE*>(pixels.data.data())))) {
        return {};
    }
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

Pixels resample(const Pixels& source, int width, int height)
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
        resampleLine(&across.data[column], width, source.height, &result.data[column], width, height);
    }
    return result;
}

} // namespace

Pixels artwork(std::string_view name, int width, int height, UINT dpi)
{
    if (width <= 0 || height <= 0) {
        return {};
    }
    const bool twiceSize = dpi * 2 >= kDesignDpi * 3;
    std::wstring resourceName = wide(name);
    Pixels stored = decode(twiceSize ? resourceName + L"_2x" : resourceName);
    if (stored.data.empty() && twiceSize) {
        stored = decode(resourceName);
    }
    if (stored.data.empty()) {
        return {};
    }
    return resample(stored, width, height);
}

void drawOver(Pixels& target, const Pixels& picture, int left, int top)
{
    for (int row = 0; row < picture.height; ++row) {
        const int y = top + row;
        if (y < 0 || y >= target.height) {
            continue;
        }
        for (int column = 0; column < picture.width; ++column) {
            const int x = left + column;
            if (x < 0 || x >= target.width) {
                continue;
            }
            const std::uint32_t over = picture.data[std::size_t(row) * picture.width + column];
            std::uint32_t& under = target.data[std::size_t(y) * target.width + x];
            const std::uint32_t keep = 255 - (over >> 24);
            std::uint32_t result = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint32_t shift = 8 * channel;
                const std::uint32_t value = ((over >> shift) & 0xff) + (((under >> shift) & 0xff) * keep + 127) / 255;
                result |= std::min<std::uint32_t>(value, 255) << shift;
            }
            under = result;
        }
    }
}

} // namespace verolune::win32
