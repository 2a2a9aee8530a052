// A stream buffer that hands its UTF-8 text on as UTF-16, whole characters at a time: what a
// Windows console takes (WriteConsoleW), whatever its code page. The sink is given here so that the
// cutting and converting is tested on any machine.
#pragma once

#include <array>
#include <functional>
#include <streambuf>
#include <string>
#include <string_view>

namespace verolune::cli {

class Utf16Output final : public std::streambuf {
public:
    // Writes the text it is given whole; false when it could not.
    using Sink = std::function<bool(std::u16string_view)>;

    explicit Utf16Output(Sink sink);
    Utf16Output(const Utf16Output&) = delete;
    Utf16Output& operator=(const Utf16Output&) = delete;
    ~Utf16Output() override;

protected:
    int_type overflow(int_type character) override;
    // Hands on the whole characters written; one cut by the buffer's end waits for its other bytes.
    int sync() override;

private:
    // Converts and sinks the first count bytes; bytes that are not UTF-8 become U+FFFD.
    bool hand(std::size_t count);

    Sink sink_;
    std::array<char, 4096> buffer_{};
    std::u16string wide_;
};

} // namespace verolune::cli
