#include "win32/server/registration.h"

#include "common/database.h"
#include "host/connect.h"
#include "win32/base/registry.h"
#include "win32/server/embedded_form.h"
#include "win32/server/server.h"

namespace vantrel::win32 {
namespace {

constexpr WORD kMajorVersion = 1, kMinorVersion = 10;  // Of the type library.
constexpr SYSKIND kSystem = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;

const ServedClass kClasses[] = {
    {CLSID_Connect, kConnectProgId, CreateConnect},
    {CLSID_CodeFormat, L"CodeVantrel.CodeFormat", CreateCodeFormat},
    {CLSID_EnvInfor, L"CodeVantrel.EnvInfor", CreateEnvInfor},
    {CLSID_CFunAnalyse, L"CodeVantrel.CFunAnalyse", CreateFunAnalyse},
    {CLSID_clsCmdEvent, L"CodeVantrel.clsCmdEvent", CreateCmdEvent},
    {CLSID_docCodeRule, kCodeRuleProgId, CreateCodeRuleDocument, true},
    {CLSID_docTabOrder, kTabOrderProgId, CreateTabOrderDocument, true},
};

std::wstring GuidText(REFGUID id) {
    wchar_t text[39];
    StringFromGUID2(id, text, std::size(text));
    return text;
}

// MinGW declares neither of the per-user functions, and an XP without service packs lacks them.
template <class Function, class... Args>
HRESULT CallForUser(const char* name, Args&&... arguments) {
    void* address = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"oleaut32.dll"), name));
    return address ? reinterpret_cast<Function*>(address)(arguments...) : E_NOTIMPL;
}

RegistryKey AddInKey() {
    return RegistryKey{HKEY_CURRENT_USER, L"Software\\Microsoft\\Visual Basic\\6.0\\Addins"} / kConnectProgId;
}

RegistryKey ProgIdKey(HKEY root, const ServedClass& served) {
    return RegistryKey{root, L"Software\\Classes"} / served.progId;
}

RegistryKey ClassKey(HKEY root, const ServedClass& served) {
    return RegistryKey{root, L"Software\\Classes\\CLSID"} / GuidText(served.id);
}

void RegisterClasses(HKEY root) {
    std::wstring path = ThisModulePath();
    for (const ServedClass& served : kClasses) {
        const RegistryKey key = ClassKey(root, served);
        key.Write(L"", served.progId);
        (key / L"InprocServer32").Write(L"", path);
        (key / L"InprocServer32").Write(L"ThreadingModel", L"Apartment");
        (key / L"ProgID").Write(L"", served.progId);
        (key / L"TypeLib").Write(L"", GuidText(LIBID_CodeVantrel));
        if (served.isEmbeddable) (key / L"MiscStatus").Write(L"", std::to_wstring(EmbeddedForm::kMiscStatus));
        ProgIdKey(root, served).Write(L"", served.progId);
        (ProgIdKey(root, served) / L"CLSID").Write(L"", GuidText(served.id));
    }
    const auto library = LoadOwnTypeLib();
    Check(root == HKEY_CURRENT_USER ? CallForUser<decltype(RegisterTypeLib)>(
                                          "RegisterTypeLibForUser", library.Get(), path.data(), nullptr)
                                    : RegisterTypeLib(library.Get(), path.data(), nullptr));
}

}  // namespace

std::span<const ServedClass> ServedClasses() {
    return kClasses;
}

void RegisterServer() {
    // For the machine if we may: VB6 is often run elevated, and then sees no classes of the user's own.
    if (!Attempt([] { RegisterClasses(HKEY_LOCAL_MACHINE); })) RegisterClasses(HKEY_CURRENT_USER);

    const RegistryKey addIn = AddInKey();
    addIn.Write(L"FriendlyName", L"Code Vantrel");
    addIn.Write(L"Description", L"Improve Visual Basic Coding effect.");
    addIn.Write(L"LoadBehavior", DWORD{1});
    addIn.Write(L"CommandLineSafe", DWORD{0});

    // Most of the add-in works without a database, and its first use tries again.
    Attempt([] { Database(ConnectionString(TheState().environment.AddInFolder())); });
}

void UnregisterServer() {
    AddInKey().Delete();
    CallForUser<decltype(UnRegisterTypeLib)>("UnRegisterTypeLibForUser", LIBID_CodeVantrel, kMajorVersion,
                                             kMinorVersion, LOCALE_NEUTRAL, kSystem);
    UnRegisterTypeLib(LIBID_CodeVantrel, kMajorVersion, kMinorVersion, LOCALE_NEUTRAL, kSystem);
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        for (const ServedClass& served : kClasses) {
            ProgIdKey(root, served).Delete();
            ClassKey(root, served).Delete();
        }
    }
}

}  // namespace vantrel::win32
