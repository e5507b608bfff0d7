#include "win32/accessible_names.h"

#include <oleacc.h>

namespace pesolab {
namespace {

// The service's class (CAccPropServices), which mingw-w64's libraries lack.
constexpr CLSID kAccPropServices{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

IAccPropServices* CreateServices() {
  void* services = nullptr;
  if (FAILED(CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              &services))) {
    return nullptr;
  }
  return static_cast<IAccPropServices*>(services);
}

}  // namespace

void AccessibleNames::Release::operator()(IAccPropServices* services) const {
  services->Release();
}

AccessibleNames::AccessibleNames() : services_(CreateServices()) {}

AccessibleNames::~AccessibleNames() = default;

void AccessibleNames::SetName(HWND control, const std::wstring& name) const {
  if (services_ != nullptr) {
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              PROPID_ACC_NAME, name.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
  }
}

void AccessibleNames::SetDescription(HWND control, const std::wstring& description) const {
  if (services_ != nullptr) {
    services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              PROPID_ACC_DESCRIPTION, description.c_str());
  }
}

void AccessibleNames::ClearName(HWND control) const {
  if (services_ != nullptr) {
    const MSAAPROPID name = PROPID_ACC_NAME;
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
  }
}

}  // namespace pesolab
