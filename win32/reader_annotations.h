// What screen readers are told beyond what the system's controls say of themselves: a component's
// description (its hint, or the design's own words), the role of the flat push areas, and a
// window's spoken name where its caption is no word for it. Given through the system's dynamic
// annotation service, which every reader that asks the controls themselves also asks; where the
// service is missing, readers hear what the controls say.
#pragma once

#include <string_view>
#include <vector>

#include <windows.h>

struct IAccPropServices;

namespace verolune::win32 {

class ReaderAnnotations final {
public:
    ReaderAnnotations();
    ReaderAnnotations(const ReaderAnnotations&) = delete;
    ReaderAnnotations& operator=(const ReaderAnnotations&) = delete;
    ~ReaderAnnotations();

    void setName(HWND window, std::wstring_view name);
    void setDescription(HWND window, std::wstring_view description);
    // A push button, whatever its window class.
    void setPushButton(HWND window);
    // Forgets every annotation, before the windows go.
    void clear();

private:
    void note(HWND window);

    IAccPropServices* services_ = nullptr;
    std::vector<HWND> annotated_;
};

} // namespace verolune::win32
