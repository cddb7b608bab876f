/*
 * Plays the source of an OLE drag and checks what reaches the view under the pointer. A test wraps
 * its bytes in a DataObject, and drop() moves the pointer, enters and drops on a CDropTarget made
 * for the editor's frame. Receiver then walks the container it is given and keeps the items and
 * their type, which the test compares along with the effect told to the source.
 */
#include "WindowTest.h"

#include "CORE/TextConversion.h"
#include "gui/win32/CDropTarget.h"
#include "support/TempFolder.h"

#include <shlobj.h>
#include <wrl/client.h>

namespace Moxel {
namespace {

using namespace std::string_literals;
using Microsoft::WRL::ComPtr;
using Items = std::vector<std::string>;

/// Offers one block of memory in one format. Every medium that it hands out holds a reference on it.
class DataObject final : public IDataObject {
public:
    // A movable block has no address until it is locked. Just the given bytes are copied, so a
    // terminator must be part of them.
    DataObject(CLIPFORMAT offered, const std::string& bytes)
        : format(offered), memory(GlobalAlloc(GMEM_MOVEABLE, bytes.size())) {
        bytes.copy(static_cast<char*>(GlobalLock(memory)), bytes.size());
        GlobalUnlock(memory);
    }
    // The object lives on the stack and is not deleted by Release(). The count must be back at
    // zero here, or a medium still points to the block that is freed next.
    ~DataObject() {
        EXPECT_EQ(references, 0u) << "a medium was not released";
        GlobalFree(memory);
    }

    HRESULT GetData(FORMATETC* wanted, STGMEDIUM* medium) override {
        if (wanted->cfFormat != format)
            return DV_E_FORMATETC;
        *medium = {TYMED_HGLOBAL, {.hGlobal = memory}, this};
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override { return --references; }

    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    HRESULT GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    CLIPFORMAT format;
    HGLOBAL memory;
    ULONG references = 0;
};

// Lays out CF_HDROP data: the header, then the wide names, each ended by a null, then one more
// null that ends the list. "C:\a.wav" gives 8 characters and 2 nulls, so 20 bytes after the
// header. The last null is the one that c_str() guarantees, hence the size plus one.
std::string fileList(const Items& paths) {
    const DROPFILES header{.pFiles = sizeof header, .fWide = TRUE};
    std::wstring names;
    for (const std::string& path : paths)
        names += Core::toWide(path) + L'\0';
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
           std::string(reinterpret_cast<const char*>(names.c_str()), (names.size() + 1) * sizeof(wchar_t));
}

struct Receiver : CView {
    using CView::CView;

    bool onDrop(CDragContainer* drag, const CPoint&) override {
        std::int32_t bytes = 0;
        for (const char* item = drag->first(bytes, type); item; item = drag->next(bytes, type))
            items.emplace_back(item);
        return true;
    }

    Items items;
    CDragContainer::Type type{};
};

struct DropTest : WindowTest {
    /// The effect that a source which allows copying and moving is told.
    DWORD drop(DataObject&& data, Host::Point at) {
        constexpr DWORD kAllowed = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        // Both calls pass a zero point, so `at` can reach the target only through the pointer.
        window.move(at);
        DWORD effect = kAllowed;
        target->DragEnter(&data, 0, {}, &effect);
        EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
        // The effect goes in as what is allowed and comes out as the answer, so it is set anew.
        // DragEnter answers copy even at (200, 50), where no view lies; there it is Drop that
        // answers none.
        effect = kAllowed;
        target->Drop(&data, 0, {}, &effect);
        return effect;
    }

    Receiver* receiver = frame().addNew<Receiver>(CRect(0, 0, 100, 100));
    ComPtr<CDropTarget> target{new CDropTarget(*frame().getPlatformFrame())};
};

TEST_F(DropTest, ADropThatNoViewTakesHasNoEffect) {
    // The open frame has registered a target of its own, so this one is called directly and not by
    // OLE.
    EXPECT_EQ(RegisterDragDrop(frameWindow(), target.Get()), DRAGDROP_E_ALREADYREGISTERED);
    EXPECT_EQ(drop({CF_HDROP, fileList({"C:\\a.wav"})}, {200, 50}), static_cast<DWORD>(DROPEFFECT_NONE));
    EXPECT_TRUE(receiver->items.empty());
}

TEST_F(DropTest, HandsOutText) {
    EXPECT_EQ(drop({CF_TEXT, "Hall\0"s}, {50, 50}), static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(receiver->items, Items{"Hall"});
    EXPECT_EQ(receiver->type, CDragContainer::Type::Text);
}

TEST_F(DropTest, HandsOutFilesWithShortcutsResolved) {
    const TempFolder folder;
    const std::string shortcut = folder.path("Go.LNK");
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.GetAddressOf())), S_OK);
    link->SetPath(L"C:\\windows\\win.ini");
    link.As(&file);
    ASSERT_EQ(file->Save(Core::toWide(shortcut).c_str(), TRUE), S_OK);

    // 5003 characters, far beyond MAX_PATH, which must arrive uncut. A shortcut that cannot be
    // resolved arrives as its own path.
    const std::string endless = "C:\\" + std::string(5000, 'x');
    drop({CF_HDROP, fileList({"C:\\Größe.wav", shortcut, "C:\\Broken.lnk", endless})}, {50, 50});
    EXPECT_EQ(receiver->items, (Items{"C:\\Größe.wav", "C:\\windows\\win.ini", "C:\\Broken.lnk", endless}));
    EXPECT_EQ(receiver->type, CDragContainer::Type::File);
}

}  // namespace
}  // namespace Moxel
