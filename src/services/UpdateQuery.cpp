#include "CORE/Files.h"
#include "CORE/Shell.h"
#include "services/CPlinxSession.h"
#include "services/ParseKeyValueReply.h"

#include <array>
#include <cstdio>

namespace Plinx {
namespace {

constexpr const char* kUserAgent = "ostk-dwyn/1.0";
constexpr const char* kPlatform = "WIN_64";
constexpr const char* kCacheFolder = "Drumlocke/";
constexpr const char* kCacheFile = "0.cache";
constexpr const char* kProductPageKey = "PRODUCT_PAGE";
constexpr std::size_t kMaxCacheSize = 64 * 1024;
constexpr std::string_view kPlainScheme = "http://";

}  // namespace

int32_t formatVersion(char* out, uint32_t version) {
    return std::snprintf(out, 12, "%i.%i.%i", static_cast<int>((version >> 16) & 255),
                         static_cast<int>((version >> 8) & 255), static_cast<int>(version & 255));
}

bool RunUpdateCheck(CPlinxSession& session) {
    const UpdateServer& server = session.getServer();
    if (server.host.empty())
        return false;
    char versionText[12];
    formatVersion(versionText, session.getVersion());
    std::array<char, 1024> query;
    const int length =
        std::snprintf(query.data(), query.size(), "/update_available.php?WEB_ID=%s&VERSION=%s&INTERFACE=%s&PLATFORM=%s",
                      session.getShortName().c_str(), versionText, session.getInterfaceName().c_str(), kPlatform);
    if (length < 0 || static_cast<std::size_t>(length) >= query.size())
        return false;

    const std::optional<HttpReply> reply = session.query.get(server.host, server.port, query.data(), kUserAgent);
    if (!reply || reply->status != 200 || reply->body.empty())
        return false;

    ParseKeyValueReply values(reply->body.data(), static_cast<int32_t>(reply->body.size()));
    session.productPage = values.getValue(kProductPageKey);
    writeUpdateCache(session);
    if (!values.getBool("UPDATE"))
        return false;
    std::string_view url = values.getValue("URL");
    if (url.starts_with(kPlainScheme))
        url.remove_prefix(kPlainScheme.size());
    session.installerUrl = url;
    return true;
}

std::string updateCachePath(const std::string& productName) {
    const std::string data = getSpecialFolderPath(SpecialFolder::kCommonAppData);
    if (data.empty() || productName.empty())
        return {};
    return data + kCacheFolder + productName + "/" + kCacheFile;
}

void writeUpdateCache(const CPlinxSession& session) {
    const std::string path = updateCachePath(session.getProductName());
    if (path.empty() || !Core::fitsPathLimit(path))
        return;
    const std::string folder = path.substr(0, path.size() - std::char_traits<char>::length(kCacheFile));
    if (!createDirectoryTree(folder.c_str()))
        return;
    const std::string line = std::string(kProductPageKey) + "=" + session.getProductPage() + "\r\n";
    Core::replaceFile(path, Core::asBytes(line));
}

std::string readUpdateCache(const std::string& productName) {
    const std::string path = updateCachePath(productName);
    if (path.empty())
        return {};
    const std::optional<Core::Bytes> bytes = Core::readFile(path, kMaxCacheSize);
    if (!bytes || bytes->empty())
        return {};
    ParseKeyValueReply values(reinterpret_cast<const char*>(bytes->data()), static_cast<int32_t>(bytes->size()));
    return values.getValue(kProductPageKey);
}

bool isSafeFileName(std::string_view name) {
    constexpr std::string_view kForbidden = "<>:\"/\\|?*";  // a "%" is an ordinary character of a name
    if (name.empty() || name.size() > 200 || name.back() == '.' || name.back() == ' ' || name.front() == ' ' ||
        name.find_first_not_of('.') == std::string_view::npos)
        return false;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || kForbidden.find(c) != std::string_view::npos)
            return false;
    // The names of devices, with or without an extension.
    std::string stem(name.substr(0, name.find('.')));
    for (char& c : stem)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (stem == device)
            return false;
    if (stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9')
        return false;
    return true;
}

}  // namespace Plinx
