// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/accessible_names.h"

#include <oleacc.h>

namespace pesolab {
namespace {

// The service's class (CAccPropServices), which mingw-w64's libraries lack.
constexpr CLSID kAccPropServices{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};

using CoInitializeExCall = HRESULT(WINAPI*)(void*, DWORD);
using CoUninitializeCall = void(WINAPI*)();
using CoCreateInstanceCall = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

template <typename Call>
Call Function(HMODULE library, const char* name) {
  // Through the generic function type, which converts to any other.
  return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

// COM, loaded when needed rather than with the program: it brings libraries
// of its own that start-up would otherwise wait for.
struct AccessibleNames::Com {
  Com() : library(LoadLibraryW(L"ole32.dll")) {
    const auto initialize = Function<CoInitializeExCall>(library, "CoInitializeEx");
    initialized = initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
  }
  ~Com() {
    if (initialized) {
      if (const auto uninitialize = Function<CoUninitializeCall>(library, "CoUninitialize")) {
        uninitialize();
      }
    }
    if (library != nullptr) {
      FreeLibrary(library);
    }
  }
  Com(const Com&) = delete;
  Com& operator=(const Com&) = delete;

  IAccPropServices* CreateServices() const {
    const auto create = Function<CoCreateInstanceCall>(library, "CoCreateInstance");
    void* services = nullptr;
    if (!initialized || create == nullptr ||
        FAILED(create(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      &services))) {
      return nullptr;
    }
    return static_cast<IAccPropServices*>(services);
  }

  HMODULE library;
  bool initialized = false;
};

void AccessibleNames::Release::operator()(IAccPropServices* services) const {
  services->Release();
}

AccessibleNames::AccessibleNames()
    : com_(std::make_unique<Com>()), services_(com_->CreateServices()) {}

// The service goes before COM does.
AccessibleNames::~AccessibleNames() {
  services_.reset();
}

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

}  // namespace pesolab
