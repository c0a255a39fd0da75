#pragma once

#include <objbase.h>

namespace dirloom {

// COM for the calling thread for as long as the scope lives. A thread that already has it,
// in either model, keeps it; the scope then only balances its own call.
class ComScope {
 public:
  ComScope()
      : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  ~ComScope() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  HRESULT result_;
};

}  // namespace dirloom
