#include "CORE/Files.h"
#include "CORE/Shell.h"
#include "services/CPlinxSession.h"
#include "services/ParseKeyValueReply.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace Plinx {
namespace {

constexpr const char* kUserAgent = "ostk-dwyn/1.0";
constexpr const char* kPlatform = "WIN_64";
constexpr const char* kCacheFolder = "Drumlocke/";
constexpr const char* kCacheFile = "0.cache";
constexpr const char* kProductPageKey = "PRODUCT_PAGE";
constexpr std::size_t kMaxCacheSize = 64 * 1024;
constexpr std::string_view kPlainScheme = "http://";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The character that starts at `at` in UTF-8, moving `at` past it; none for a malformed or overlong sequence, a
/// surrogate or a value beyond Unicode.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length - 1 > text.size())
        return std::nullopt;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

/// The marks and embeddings that change the direction in which the text around them is shown.
bool isBidiFormatting(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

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
    if (name.find_first_of(kForbidden) != std::string_view::npos)
        return false;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> c = nextCodePoint(name, at);
        if (!c || isControl(*c) || isBidiFormatting(*c))
            return false;  // what Windows would make of it, or what Explorer would show, is not the name itself
    }
    // The names of devices, with or without an extension; Windows ignores spaces before the extension.
    std::string stem(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    for (char& c : stem)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (stem == device)
            return false;
    if (stem.starts_with("COM") || stem.starts_with("LPT")) {
        const std::string_view number = std::string_view(stem).substr(3);
        // A digit, or one of the superscripts one, two and three, which Windows takes for digits here.
        if ((number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
            number == "\xC2\xB2" || number == "\xC2\xB3")
            return false;
    }
    // Files that Explorer does not show as what they are, or reads as its own settings.
    if (equalsIgnoringCase(name, "desktop.ini"))
        return false;
    const std::size_t dot = name.rfind('.');
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    for (const char* shortcut : {"lnk", "url", "pif", "scf"})
        if (equalsIgnoringCase(extension, shortcut))
            return false;
    return true;
}

}  // namespace Plinx
