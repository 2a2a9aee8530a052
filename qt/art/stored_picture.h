// The form in which the program's pictures are compiled in: this header, then the rows of 32-bit
// pixels from top to bottom with no padding, exactly as a QImage of that format holds them. Made
// at build time by verolune-unpack-picture, so the byte order is the building machine's; the
// program is never built on a machine of the other byte order.
#pragma once

#include <QtGlobal>

namespace StoredPicture {

struct Header {
    quint32 width;
    quint32 height;
    quint32 format; // a QImage::Format: RGB32 or ARGB32_Premultiplied
};
static_assert(sizeof(Header) == 12, "rows start right after the header, on a 4-byte boundary");

} // namespace StoredPicture
