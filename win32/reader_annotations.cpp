/*
 * Stores names, descriptions and push-button roles for windows and passes them to the system's
 * accessibility annotation service on demand. add puts a subclass on the window and keeps the
 * annotation; the first WM_GETOBJECT there runs serve, which creates the service and applies what
 * has gathered. From then on add applies a new annotation at once. COM must be initialized on the
 * thread before serve and stay so until the destructor has released the service.
 */
#include "reader_annotations.h"

#include <algorithm>
#include <utility>

#include <commctrl.h>
// The annotation service's identifiers are defined in the uuid library.
#include <oleacc.h>

#include "error_report.h"
#include "text.h"

namespace verolune::win32 {

namespace {

// The client area: what a reader meets as the control; OBJID_CLIENT and CHILDID_SELF.
constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);
constexpr DWORD kSelf = CHILDID_SELF;

} // namespace

ReaderAnnotations::~ReaderAnnotations()
{
    // clear still needs services_ to take the properties back, so the release comes after it.
    clear();
    if (services_) {
        services_->Release();
    }
}

bool ReaderAnnotations::readerRunning()
{
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

void ReaderAnnotations::setName(HWND window, std::wstring_view name)
{
    if (window && !name.empty()) {
        add({window, Property::Name, std::wstring(name)});
    }
}

void ReaderAnnotations::setDescription(HWND window, std::wstring_view description)
{
    if (window && !description.empty()) {
        add({window, Property::Description, std::wstring(description)});
    }
}

void ReaderAnnotations::setPushButton(HWND window)
{
    if (window) {
        add({window, Property::PushButton, {}});
    }
}

void ReaderAnnotations::describe(HWND window, const design::ComponentDesign& component, bool withName)
{
    if (withName) {
        setName(window, wide(design::spokenNameOf(component)));
    }
    setDescription(window, wide(design::descriptionOf(component)));
}

LRESULT CALLBACK ReaderAnnotations::askedByReader(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR annotations)
{
    return guarded(GetAncestor(window, GA_ROOT), LRESULT{0}, [&] {
        if (message == WM_GETOBJECT) {
            // Served before the message goes on, so the answer to this first question can already
            // carry the annotations.
            reinterpret_cast<ReaderAnnotations*>(annotations)->serve();
        } else if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, askedByReader, id);
        }
        return DefSubclassProc(window, message, wParam, lParam);
    });
}

void ReaderAnnotations::add(Annotation annotation)
{
    // The procedure and id are the same for each annotation, so a window with several has one
    // subclass; a repeated call only renews its reference data.
    SetWindowSubclass(annotation.window, askedByReader, 0, reinterpret_cast<DWORD_PTR>(this));
    annotations_.push_back(std::move(annotation));
    if (served_) {
        apply(annotations_.back());
    }
}

void ReaderAnnotations::serve()
{
    if (served_) {
        return;
    }
    // Set before the attempt, so a service that cannot be created is tried once, not at every
    // WM_GETOBJECT.
    served_ = true;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
            reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
        return;
    }
    for (const Annotation& annotation : annotations_) {
        apply(annotation);
    }
}

void ReaderAnnotations::apply(const Annotation& annotation) const
{
    if (!services_) {
        return;
    }
    switch (annotation.property) {
    case Property::Name:
        services_->SetHwndPropStr(annotation.window, kClient, kSelf, PROPID_ACC_NAME, annotation.text.c_str());
        services_->SetHwndPropStr(
            annotation.window, static_cast<DWORD>(OBJID_WINDOW), kSelf, PROPID_ACC_NAME, annotation.text.c_str());
        break;
    case Property::Description:
        services_->SetHwndPropStr(annotation.window, kClient, kSelf, PROPID_ACC_DESCRIPTION, annotation.text.c_str());
        break;
    case Property::PushButton: {
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_PUSHBUTTON;
        services_->SetHwndProp(annotation.window, kClient, kSelf, PROPID_ACC_ROLE, role);
        break;
    }
    }
}

void ReaderAnnotations::clear()
{
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    std::vector<HWND> cleared;
    for (const Annotation& annotation : annotations_) {
        // A window with a name and a description is listed twice, but one pass takes off its
        // subclass and its properties together.
        if (std::ranges::find(cleared, annotation.window) != cleared.end()) {
            continue;
        }
        cleared.push_back(annotation.window);
        RemoveWindowSubclass(annotation.window, askedByReader, 0);
        if (services_) {
            services_->ClearHwndProps(
                annotation.window, kClient, kSelf, properties, static_cast<int>(std::size(properties)));
            // The count of 1 takes only PROPID_ACC_NAME, the one property apply sets on
            // OBJID_WINDOW; it must therefore stay first in the array.
            services_->ClearHwndProps(annotation.window, static_cast<DWORD>(OBJID_WINDOW), kSelf, properties, 1);
        }
    }
    // served_ and services_ keep their values, so once served, annotations added after this go
    // straight to the service.
    annotations_.clear();
}

} // namespace verolune::win32
