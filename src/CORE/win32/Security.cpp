#include "CORE/Files.h"
#include "CORE/Platform.h"
#include "CORE/TextConversion.h"

#include <memory>

#include <windows.h>

namespace Core::Platform {

namespace {

using Token = std::unique_ptr<void, decltype(&CloseHandle)>;

/// The thread's token, else the process's.
Token currentToken() {
    constexpr DWORD kAccess = TOKEN_QUERY | TOKEN_DUPLICATE;
    HANDLE token = nullptr;
    const bool opened = OpenThreadToken(GetCurrentThread(), kAccess, TRUE, &token) ||
                        OpenProcessToken(GetCurrentProcess(), kAccess, &token);
    return {opened ? token : nullptr, CloseHandle};
}

/// A copy serves an access check without changing whom the host's thread impersonates.
Token impersonationToken() {
    HANDLE copy = nullptr;
    const bool copied = DuplicateToken(currentToken().get(), SecurityImpersonation, &copy);
    return {copied ? copy : nullptr, CloseHandle};
}

Bytes securityDescriptor(const std::wstring& path) {
    constexpr DWORD kParts = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD size = 0;
    GetFileSecurityW(path.c_str(), kParts, nullptr, 0, &size);
    Bytes descriptor(size);
    return size > 0 && GetFileSecurityW(path.c_str(), kParts, descriptor.data(), size, &size) ? descriptor : Bytes();
}

}  // namespace

int grantedAccess(const std::string& path) {
    Bytes descriptor = securityDescriptor(toWide(path));
    const Token token = impersonationToken();
    if (descriptor.empty() || !token)
        return 0;
    const auto rightIfGranted = [&](DWORD desired, AccessRight right) {
        GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
        MapGenericMask(&desired, &mapping);
        PRIVILEGE_SET privileges{};
        DWORD privilegesSize = sizeof privileges, granted = 0;
        BOOL allowed = FALSE;
        AccessCheck(descriptor.data(), token.get(), desired, &mapping, &privileges, &privilegesSize, &granted, &allowed);
        return allowed && (granted & desired) == desired ? right : 0;
    };
    return rightIfGranted(FILE_GENERIC_EXECUTE, kAccessExecute) | rightIfGranted(FILE_GENERIC_WRITE, kAccessWrite) |
           rightIfGranted(FILE_GENERIC_READ, kAccessRead);
}

bool isAdministrator() {
    alignas(SID) BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof administrators;
    BOOL isMember = FALSE;
    return CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size) &&
           CheckTokenMembership(nullptr, administrators, &isMember) && isMember;
}

std::string userName() {
    struct {
        TOKEN_USER header;
        BYTE sid[SECURITY_MAX_SID_SIZE];
    } user;
    wchar_t name[MAX_PATH], domain[MAX_PATH];
    DWORD size = 0, nameUnits = MAX_PATH, domainUnits = MAX_PATH;
    SID_NAME_USE use;
    if (!GetTokenInformation(currentToken().get(), TokenUser, &user, sizeof user, &size) ||
        !LookupAccountSidW(nullptr, user.header.User.Sid, name, &nameUnits, domain, &domainUnits, &use))
        return {};
    return toUtf8(name);
}

}  // namespace Core::Platform
