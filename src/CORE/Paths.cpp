#include "CORE/Paths.h"

#include "CORE/Strings.h"
#include "CORE/TextConversion.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr std::size_t kStaticBufferSize = 2048;

Core::PathParts splitAfterDrive(std::string_view drive, std::string_view rest) {
    rest = rest.substr(0, rest.find(':'));
    const std::size_t nameStart = rest.find_last_of(kSeparators) + 1;  // 0 when there is none
    const std::string_view file = rest.substr(nameStart);
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    return {drive, rest.substr(0, nameStart), file.substr(0, dot), file.substr(dot)};
}

const char* deliver(const std::string& result, std::span<char> out, std::span<char> fallback) {
    const std::span<char> buffer = out.empty() ? fallback : out;
    Core::copyPath(buffer, result);
    return buffer.data();
}

}  // namespace

namespace Core {

PathParts splitPath(std::string_view path) {
    const std::size_t driveLength = path.size() >= 2 && path[1] == ':' ? 2 : 0;
    return splitAfterDrive(path.substr(0, driveLength), path.substr(driveLength));
}

std::string joinPath(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.empty()) {
        appendSlashIfMissing(path);
        name.remove_prefix(std::min(name.find_first_not_of(kSeparators), name.size()));
    }
    return path.append(name);
}

bool staysInsideFolder(std::string_view relativePath) {
    const std::string path = toUtf8(toWide(relativePath));  // what Windows will see of malformed text
    const auto isForbidden = [](char c) { return c == ':' || static_cast<unsigned char>(c) < ' '; };
    // Windows ignores trailing dots and spaces, so ".. " may lead upwards as well.
    const auto leadsUpwards = [](std::string_view component) {
        return component.starts_with("..") && component.find_first_not_of(". ") == component.npos;
    };
    return !path.empty() && !isPathSeparator(path[0]) && std::ranges::none_of(path, isForbidden) &&
           std::ranges::none_of(split(path, kSeparators), leadsUpwards);
}

bool copyPath(std::span<char> out, std::string_view path) {
    const bool fits = path.size() < out.size();
    copyText(out, fits ? path : "");
    return fits;
}

}  // namespace Core

std::string getFileName(std::string_view path) {
    return std::string(Core::splitPath(path).name);
}

std::string getFileExtension(std::string_view path) {
    return std::string(Core::splitPath(path).extension);
}

std::string getDirectory(std::string_view path) {
    const Core::PathParts parts = Core::splitPath(path);
    return std::string(parts.drive).append(parts.directory);
}

const char* getFileName(const char* path, std::span<char> out) {
    static char shared[kStaticBufferSize];
    return deliver(getFileName(path), out, shared);
}

const char* getFileExtension(const char* path, std::span<char> out) {
    static char shared[kStaticBufferSize];
    return deliver(getFileExtension(path), out, shared);
}

const char* getDirectory(const char* path, std::span<char> out) {
    static char shared[kStaticBufferSize];
    return deliver(getDirectory(path), out, shared);
}

const char* sdkGetFileName(const char* path) {
    return getFileName(path, {});
}

const char* sdkGetFileExtension(const char* path) {
    return getFileExtension(path, {});
}

const char* sdkGetDirectory(const char* path) {
    return getDirectory(path, {});
}

void SplitPath(const char* path, std::span<char> drive, std::span<char> directory, std::span<char> name,
               std::span<char> extension) {
    const Core::PathParts parts = drive.empty() ? splitAfterDrive({}, path) : Core::splitPath(path);
    Core::copyPath(drive, parts.drive);
    Core::copyPath(directory, parts.directory);
    Core::copyPath(name, parts.name);
    Core::copyPath(extension, parts.extension);
}

std::string convertSlashes(SlashKind kind, std::string path) {
    std::ranges::replace_if(path, Core::isPathSeparator, kind == SlashKind::kForward ? '/' : '\\');
    return path;
}

const char* convertSlashes(SlashKind kind, const char* path, std::span<char> out) {
    static char shared[kStaticBufferSize];
    return path ? deliver(convertSlashes(kind, path), out, shared) : nullptr;
}

void toForwardSlashes(char* path) {
    if (path)
        std::replace(path, path + std::strlen(path), '\\', '/');
}

void toBackslashes(char* path) {
    if (path)
        std::replace(path, path + std::strlen(path), '/', '\\');
}

void appendSlashIfMissing(std::string& path) {
    if (path.empty() || !Core::isPathSeparator(path.back()))
        path += '/';
}

bool isAllowedFileNameChar(char c) {
    constexpr std::string_view kForbidden = "^:*.\",/\\[];|=<>";
    return kForbidden.find(c) == kForbidden.npos;
}

std::string SanitizeFileName(const char* name) {
    std::string clean = name;
    std::erase_if(clean, [](char c) { return !isAllowedFileNameChar(c); });
    return clean;
}

bool hasExtensionIn(const char* path, const char* list) {
    const auto withoutDot = [](std::string_view text) { return text.substr(text.starts_with('.') ? 1 : 0); };
    const std::string_view extension = withoutDot(Core::splitPath(path).extension);
    return std::ranges::any_of(Core::split(list, "|"),
                               [&](std::string_view entry) { return equalsIgnoreCase(withoutDot(entry), extension); });
}

const char* pathAfterBase(const char* base, const char* path) {
    const bool occurs =
        convertSlashes(SlashKind::kForward, path).find(convertSlashes(SlashKind::kForward, base)) != std::string::npos;
    return occurs ? path + std::strlen(base) : path;
}

void normalizeDirectoryPath(std::string& path) {
    std::vector<std::string_view> kept;
    for (std::string_view component : Core::split(path, kSeparators)) {
        if (component == ".." && !kept.empty() && kept.back() != ".." && !kept.back().ends_with(':'))
            kept.pop_back();
        else
            kept.push_back(component);
    }
    std::string result(kept.empty() || Core::isPathSeparator(path[0]) ? 1 : 0, '\\');
    for (std::string_view component : kept)
        result.append(component) += '\\';
    path = std::move(result);
}
