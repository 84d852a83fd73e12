/*
 * Tests the registered DLL through the doors that other programs use: a script run by cscript,
 * regsvr32, the type library, its exported functions and calls by name. The ServerTest cases do
 * without an IDE, while the ConnectedServerTest cases start with the add-in connected. They find
 * the DLL through its registration, so the test that removes the registration has to put it back
 * before it ends.
 */
#include "fixture.h"
#include "win32/system/dispatch.h"

namespace driver {
namespace {

using vantrel::Missing;

TEST(ServerTest, ScriptsCanUseThePublicClasses) {
    SettingsKey().Delete();
    // A script that sets no exit code ends with 0, so 100 shows that it set its result itself.
    EXPECT_EQ(RunProcess(L"cscript //nologo \"Z:" SCRIPT_DIR L"/public_classes.vbs\""), 100u);
}

TEST(ServerTest, RegistrationCreatesTheDatabaseAndRemovalKeepsTheUsersData) {
    // Both paths are read while the registration is there; once it is removed, DllPath throws.
    const std::filesystem::path dll = DllPath(), database = DatabasePath();
    ASSERT_TRUE(Holds(dll, L"代码 助手"));
    const RegistryKey addIn{HKEY_CURRENT_USER,
                            L"Software\\Microsoft\\Visual Basic\\6.0\\Addins\\CodeVantrel.Connect"};
    const auto regsvr32 = [&](const std::wstring& options) {
        return RunProcess(L"regsvr32 " + options + L" \"" + dll.native() + L"\"");
    };
    // The add-in's description counts for one and the seven class names for one each, so a full
    // registration gives 8 and a removed one gives 0.
    const auto entries = [&] {
        int count = addIn.ReadText(L"Description") == L"Improve Visual Basic Coding effect.";
        for (const std::wstring name : {L"Connect", L"CodeFormat", L"EnvInfor", L"CFunAnalyse",
                                        L"clsCmdEvent", L"docCodeRule", L"docTabOrder"}) {
            count += RegistryKey{HKEY_CLASSES_ROOT, L"CodeVantrel." + name}.ReadText(L"").has_value();
        }
        return count;
    };

    remove(database);
    EXPECT_EQ(regsvr32(L"/s"), 0u);
    EXPECT_TRUE(exists(database));
    // This row and the setting below are the user's data. Both must outlast the removal and the
    // second registration.
    Query(L"INSERT INTO URLs VALUES ('mine')");
    (SettingsKey() / L"Option").Write(L"Company", L"Mine");

    EXPECT_EQ(regsvr32(L"/s /u"), 0u);
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(regsvr32(L"/s"), 0u);
    EXPECT_EQ(entries(), 8);
    EXPECT_EQ(Query(L"SELECT URL FROM URLs"), Texts{L"mine"});
    EXPECT_EQ((SettingsKey() / L"Option").ReadText(L"Company"), L"Mine");
}

TEST(ServerTest, TheTypeLibraryHoldsToolBarIndex) {
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it, so the test leaves the registry as it
    // was.
    Check(LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, library.GetAddressOf()));
    std::map<std::wstring, int> members;
    for (UINT type = 0; type < library->GetTypeInfoCount(); ++type) {
        ComPtr<ITypeInfo> info;
        Check(library->GetTypeInfo(type, info.GetAddressOf()));
        const auto nameOf = [&](MEMBERID id) {
            BSTR name = nullptr;
            info->GetDocumentation(id, &name, nullptr, nullptr, nullptr);
            return TextOf(Bstr(name).get());
        };
        VARDESC* member = nullptr;
        // MEMBERID_NIL asks for the name of the type itself, so the loop does not start for other
        // types. For ToolBarIndex it ends when GetVarDesc fails past the last member.
        for (UINT i = 0; nameOf(MEMBERID_NIL) == L"ToolBarIndex" && SUCCEEDED(info->GetVarDesc(i, &member));
             ++i) {
            // The name and value are copied before ReleaseVarDesc gives the description back.
            members[nameOf(member->memid)] = member->lpvarValue->lVal;
            info->ReleaseVarDesc(member);
        }
    }
    // The size is checked first, because the lookup on the next line would add the name if it were
    // missing.
    EXPECT_EQ(members.size(), 34u);
    EXPECT_EQ(members[L"i_CodeSELECT"], 64);
}

#ifndef _WIN64
// An exception that cannot be unwound aborts the process.
TEST(ServerTest, ExceptionsWorkWithOrWithoutTheCompilersRuntimeDll) {
    using Library = Unique<HMODULE, FreeLibrary>;
    // The inner block frees the library before the check that it has gone. A failed ASSERT leaves
    // only this lambda, not the test.
    const auto loadThrowAndUnload = [] {
        {
            const Library dll(LoadLibraryW(DllPath().c_str()));
            void* address = reinterpret_cast<void*>(GetProcAddress(dll.get(), "DllGetClassObject"));
            ASSERT_TRUE(address);
            EXPECT_EQ(reinterpret_cast<LPFNGETCLASSOBJECT>(address)(CLSID_NULL, IID_IUnknown, nullptr),
                      E_POINTER);
        }
        EXPECT_FALSE(GetModuleHandleW(L"CodeVantrel.dll"));
    };
    CoFreeUnusedLibrariesEx(0, 0);
    // Neither DLL may be loaded yet, or the first round would not show how the DLL does without a
    // runtime that is already there.
    ASSERT_FALSE(GetModuleHandleW(L"CodeVantrel.dll") || GetModuleHandleW(L"libgcc_s_dw2-1.dll"));
    loadThrowAndUnload();

    // These are initialised in order, so a runtime that needs the thread library finds it loaded.
    // Both stay until the test ends, through the two rounds below.
    const Library threads(LoadLibraryW(L"Z:" LIBWINPTHREAD)), runtime(LoadLibraryW(L"Z:" LIBGCC));
    ASSERT_TRUE(runtime);
    loadThrowAndUnload();
    loadThrowAndUnload();
}
#endif

using ConnectedServerTest = IdeTest;

TEST_F(ConnectedServerTest, ConnectsPublicMembersWork) {
    const Object connect = Wrap(window->AddIns().Instance(kConnectProgId));
    // The call gets the address of this number and must replace 99 with 3.
    int before = 99;
    const Object popup = connect.Call(L"AddMainMenu", L"Mine", Missing{}, L"Forms", true, &before).AsObject();
    EXPECT_EQ(before, 3);
    connect.Call(L"AddSubMenu", L"Item", popup, 105);
    EXPECT_EQ(Control(L"Forms", L"Item").face.width, 16);
    connect.Call(L"AddToolBar", L"Button",
                 Wrap(standin::DispatchOf(Ide().bars->Named(L"Standard").Self()).Get()), 64);
    EXPECT_EQ(Control(L"Standard", L"Button").parameter, L"64");

    const int bitmap = HandleToLong(CreateBitmap(4, 4, 1, 1, nullptr));
    // The picture object is a temporary that is gone after this statement. The next line then
    // finds that the bitmap's handle is no longer valid.
    EXPECT_EQ(connect.Call(L"BitmapToPicture", bitmap).AsObject().Call(L"Handle").Number(), bitmap);
    EXPECT_EQ(GetObjectType(LongToHandle(bitmap)), 0u) << "The picture owns the bitmap.";

    EXPECT_TRUE(connect.Call(L"mnuCodeFormat").AsObject());
    // With nothing in place of its event object, the menu item must have lost its effect: the
    // click below leaves the component unchanged.
    connect.Put(L"mnuCodeFormat", Object{});
    Click(L"程序代码自动缩排[&F]");
    EXPECT_FALSE(Ide().selectedComponent->isDirty);
}

TEST_F(ConnectedServerTest, ACommandEventObjectRaisesClicksWithTheirFlags) {
    struct Listener : ComObject<Untyped<>> {
        // Whatever interface is asked for, the answer is IDispatch, so the connection point
        // accepts this listener for its own event interface.
        STDMETHODIMP QueryInterface(REFIID, void** result) override {
            return ComObject::QueryInterface(IID_IDispatch, result);
        }
        STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* in, VARIANT*, EXCEPINFO*,
                            UINT*) override {
            // DISPPARAMS holds the arguments in reverse. Of three, rgvarg[2] is the first, the
            // control that was clicked, and rgvarg[0] is the last, a flag passed by reference.
            clicked = Wrap(in->rgvarg[2].pdispVal).Call(L"Caption").Text();
            *in->rgvarg[0].pboolVal = VARIANT_TRUE;  // CancelDefault
            return S_OK;
        }
        std::wstring clicked;
    };
    const Object hook = CreateObject(L"CodeVantrel.clsCmdEvent");
    const auto listener = Make<Listener>();
    DWORD cookie = 0;
    Check(vantrel::win32::Query<IConnectionPoint>(Unwrap(hook).Get())->Advise(listener.Get(), &cookie));
    hook.Call(L"SetEvents", Wrap(standin::DispatchOf(Ide().Self()).Get()));
    Control(L"Standard", L"Run").Click();
    EXPECT_EQ(listener->clicked, L"Run");
    EXPECT_TRUE(Control(L"Standard", L"Run").enabled);

    int handled = 0, cancelDefault = 0;
    // Called directly, the method returns its flags through the two addresses. The listener sets
    // only the last one, so handled stays 0 and cancelDefault becomes nonzero.
    hook.Call(L"CmdClick", Wrap(standin::DispatchOf(Control(L"Standard", L"Stop").Self()).Get()), &handled,
              &cancelDefault);
    EXPECT_EQ(listener->clicked, L"Stop");
    EXPECT_TRUE(!handled && cancelDefault);
}

}  // namespace
}  // namespace driver
