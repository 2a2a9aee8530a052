#include "reader_annotations.h"

#include <algorithm>
#include <string>
// The annotation service's identifiers are defined here, once.
#include <initguid.h>
// After initguid.h, whose definitions it takes.
#include <oleacc.h>

namespace verolune::win32 {

namespace {

// The client area: what a reader meets as the control; OBJID_CLIENT and CHILDID_SELF.
constexpr DWORD kClient = static_cast<DWORD>(OBJID_CLIENT);
constexpr DWORD kSelf = CHILDID_SELF;

} // namespace

ReaderAnnotations::ReaderAnnotations()
{
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
            reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
    }
}

ReaderAnnotations::~ReaderAnnotations()
{
    clear();
    if (services_) {
        services_->Release();
    }
}

void ReaderAnnotations::note(HWND window)
{
    if (std::ranges::find(annotated_, window) == annotated_.end()) {
        annotated_.push_back(window);
    }
}

void ReaderAnnotations::setName(HWND window, std::wstring_view name)
{
    if (services_ && window && !name.empty()) {
        const std::wstring text(name);
        services_->SetHwndPropStr(window, kClient, kSelf, PROPID_ACC_NAME, text.c_str());
        services_->SetHwndPropStr(window, static_cast<DWORD>(OBJID_WINDOW), kSelf, PROPID_ACC_NAME, text.c_str());
        note(window);
    }
}

void ReaderAnnotations::setDescription(HWND window, std::wstring_view description)
{
    if (services_ && window && !description.empty()) {
        const std::wstring text(description);
        services_->SetHwndPropStr(window, kClient, kSelf, PROPID_ACC_DESCRIPTION, text.c_str());
        note(window);
    }
}

void ReaderAnnotations::setPushButton(HWND window)
{
    if (services_ && window) {
        VARIANT role{};
        role.vt = VT_I4;
        role.lVal = ROLE_SYSTEM_PUSHBUTTON;
        services_->SetHwndProp(window, kClient, kSelf, PROPID_ACC_ROLE, role);
        note(window);
    }
}

void ReaderAnnotations::clear()
{
    if (!services_) {
        annotated_.clear();
        return;
    }
    const MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    for (HWND window : annotated_) {
        services_->ClearHwndProps(window, kClient, kSelf, properties, static_cast<int>(std::size(properties)));
        services_->ClearHwndProps(window, static_cast<DWORD>(OBJID_WINDOW), kSelf, properties, 1);
    }
    annotated_.clear();
}

} // namespace verolune::win32
