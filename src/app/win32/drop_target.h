#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "platform/windows/win32_api.h"
// After the API itself, which it builds on.
#include <ole2.h>

namespace dirloom {

// Whether a drag offers a list of files (the file-drop format, CF_HDROP).
bool OffersFileList(IDataObject* data);

// The paths of the files and folders a drag offers, in its order, or nothing when it offers
// no list of files.
std::optional<std::vector<Text>> DroppedPaths(IDataObject* data);

// The effect a drop target answers: a copy where the source allows one, else a link. Never
// a move, which would have the source delete what was dropped; nothing when refused.
DWORD DropEffect(bool accepted, DWORD allowed);

// The OLE drop target of a window, which hands every drag event to the window's handlers:
// `over` for entering and moving (it sets the effect), `drop` for the drop.
class DropTarget final : public IDropTarget {
 public:
  using OverHandler = std::function<void(IDataObject* data, DWORD* effect)>;
  using DropHandler = std::function<void(IDataObject* data, DWORD* effect)>;

  DropTarget(OverHandler over, DropHandler drop) : over_(std::move(over)), drop_(std::move(drop)) {}
  DropTarget(const DropTarget&) = delete;
  DropTarget& operator=(const DropTarget&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;

 private:
  ~DropTarget() { ForgetData(); }
  void ForgetData();

  ULONG references_ = 1;
  OverHandler over_;
  DropHandler drop_;
  IDataObject* data_ = nullptr;  // of the drag in progress
};

}  // namespace dirloom
