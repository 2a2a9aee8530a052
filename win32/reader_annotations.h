// What screen readers are told beyond what the system's controls say of themselves: a component's
// description (its hint, or the design's own words), the role of the flat push areas, and a
// window's spoken name where its caption is no word for it. Given through the system's dynamic
// annotation service, which every reader that asks the controls themselves also asks; where the
// service is missing, readers hear what the controls say.
//
// The service is loaded only once a reader is there: the annotations are kept until a reader asks
// one of the annotated windows what it is (WM_GETOBJECT), or the system says one runs, and handed
// over then. A start with no reader loads none of it. A component's name and description are the
// design's (spokenNameOf, descriptionOf).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "window_design.h"

struct IAccPropServices;

namespace verolune::win32 {

class ReaderAnnotations final {
public:
    ReaderAnnotations() = default;
    ReaderAnnotations(const ReaderAnnotations&) = delete;
    ReaderAnnotations& operator=(const ReaderAnnotations&) = delete;
    ~ReaderAnnotations();

    void setName(HWND window, std::wstring_view name);
    void setDescription(HWND window, std::wstring_view description);
    // A push button, whatever its window class.
    void setPushButton(HWND window);
    // What the design says of a component shown by `window`: its description; its name too where
    // `withName`, for a window whose own text does not name it.
    void describe(HWND window, const design::ComponentDesign& component, bool withName = false);
    // Hands every annotation to the service, loading it the first time.
    void serve();
    // Whether the system says a screen reader runs.
    static bool readerRunning();
    // Forgets every annotation, before the windows go.
    void clear();

private:
    enum class Property { Name, Description, PushButton };
    struct Annotation {
        HWND window;
        Property property;
        std::wstring text;
    };

    // The annotated windows bring the annotations along when a reader asks one what it is.
    static LRESULT CALLBACK askedByReader(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR annotations);
    void add(Annotation annotation);
    void apply(const Annotation& annotation) const;

    std::vector<Annotation> annotations_;
    IAccPropServices* services_ = nullptr;
    bool served_ = false;
};

} // namespace verolune::win32
