#include "numbers/system_decimal_mark.h"
#include "win32/program.h"
#include "win32/windows_api.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                        ICC_WIN95_CLASSES |
                                                                        ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  // For the accessibility service; one thread, the windows' own.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int code = 0;
  {
    pesolab::PesolabProgram program(pesolab::SystemDecimalMark());
    code = program.Run();
  }
  if (SUCCEEDED(com)) {
    CoUninitialize();
  }
  return code;
}
