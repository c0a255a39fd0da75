/*
 * Reads file lists out of OLE drags and serves as a window's drop target. A DropTarget starts with
 * one reference and deletes itself when Release brings the count to zero. DragEnter keeps a
 * reference to the drag's data for later DragOver calls, and DragLeave, Drop or destruction
 * releases it. The handlers decide the effect, and DropEffect gives the usual answer.
 */
#include "app/win32/drop_target.h"

#include <shellapi.h>

#include "platform/native_path.h"

namespace dirloom {
namespace {

// The shell's file-drop format in global memory: whole content, any index.
FORMATETC FileListFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

}  // namespace

bool OffersFileList(IDataObject* data) {
  FORMATETC format = FileListFormat();
  return data != nullptr && data->QueryGetData(&format) == S_OK;
}

std::optional<std::vector<Text>> DroppedPaths(IDataObject* data) {
  FORMATETC format = FileListFormat();
  STGMEDIUM medium{};
  if (data == nullptr || FAILED(data->GetData(&format, &medium))) return std::nullopt;
  std::vector<Text> paths;
  const auto drop = static_cast<HDROP>(medium.hGlobal);
  // An index of 0xFFFFFFFF asks DragQueryFileW for the number of files rather than a name.
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The first call returns the length without the terminator, hence +1; the second returns the
    // count copied, which trims the terminator off.
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    // A folder may come with a closing separator; the entries join their own.
    paths.push_back(TrimClosingSeparators(FromWide(path)));
  }
  // Frees the medium that GetData filled in.
  ReleaseStgMedium(&medium);
  return paths;
}

DWORD DropEffect(bool accepted, DWORD allowed) {
  if (!accepted) return DROPEFFECT_NONE;
  // Copy is preferred. Otherwise only the link bit is kept: MOVE|LINK gives LINK, and MOVE alone
  // gives 0, which is DROPEFFECT_NONE.
  if (allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
  return allowed & DROPEFFECT_LINK;
}

HRESULT DropTarget::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  if (id == IID_IUnknown || id == IID_IDropTarget) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG DropTarget::Release() {
  // The destructor is private, so deletion happens only here.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT DropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  ForgetData();
  data_ = data;
  // The extra reference keeps data_ valid across the DragOver calls, which are given no data.
  if (data_ != nullptr) data_->AddRef();
  over_(data_, effect);
  return S_OK;
}

HRESULT DropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
  over_(data_, effect);
  return S_OK;
}

HRESULT DropTarget::DragLeave() {
  ForgetData();
  return S_OK;
}

HRESULT DropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
  // The held data is released first; the handler gets the data passed to Drop.
  ForgetData();
  // The handler runs window events; no exception may reach the caller's drag loop.
  try {
    drop_(data, effect);
  } catch (...) {
    *effect = DROPEFFECT_NONE;
  }
  return S_OK;
}

void DropTarget::ForgetData() {
  if (data_ != nullptr) data_->Release();
  data_ = nullptr;
}

}  // namespace dirloom
