// Packs files into a resource archive. The inputs come from a file because a command line isn't UTF-8 on Windows.

#include "CORE/DirectoryIterator.h"
#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/ResourceIndexReader.h"
#include "CORE/Strings.h"

namespace {

constexpr const char* kUsage = "usage: packer LIST ARCHIVE [--header]\n"
                               "  LIST has one input a line: NAME=FILE, or =FILE for the file's own name, or\n"
                               "  =FOLDER for every file below it. --header writes C++ text instead of a binary.\n";

bool addFile(ResourceIndexReader& archive, const std::string& path, const std::string& name) {
    // An empty name is handed on as null, which leaves the naming to the archive.
    const bool added = archive.addFile(path.c_str(), name.empty() ? nullptr : name.c_str());
    if (!added)
        std::fprintf(stderr, "packer: can't add %s\n", path.c_str());
    return added;
}

bool addFolder(ResourceIndexReader& archive, const std::string& folder) {
    constexpr int kMaxDepth = 8;
    std::vector<std::string> names;
    ListDirectoryRecursive(folder.c_str(), names, kMaxDepth);
    std::ranges::sort(names);  // the same archive on every file system
    // Stops at the first file that can't be added. Names that begin with a slash are passed over
    // and count as success.
    return std::ranges::all_of(names, [&](const std::string& name) {
        return name.starts_with('/') || addFile(archive, Core::joinPath(folder, name), name);
    });
}

// Splits at the first equals sign: "logo=art/a.png" gives the name "logo" and the path
// "art/a.png". Without one, find returns npos, the 1 added wraps it to 0, and the whole line is a
// path with an empty name. For a folder the name is ignored, as its files go by their names within
// it.
bool addInput(ResourceIndexReader& archive, std::string_view line) {
    const std::size_t pathStart = line.find('=') + 1;
    const std::string name(line.substr(0, pathStart > 0 ? pathStart - 1 : 0));
    const std::string path(line.substr(pathStart));
    return isDirectory(path.c_str()) ? addFolder(archive, path) : addFile(archive, path, name);
}

}  // namespace

int main(int argc, char** argv) {
    const bool asHeader = argc == 4 && stringEquals(argv[3], "--header");
    // A list that can't be read ends in the usage text as well, with exit code 2.
    const auto list = argc == 3 || asHeader ? Core::readFile(argv[1]) : std::nullopt;
    if (!list) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    ResourceIndexReader archive;
    for (std::string_view line : Core::split(Core::asText(*list), "\r\n"))
        if (!addInput(archive, line))
            return 1;

    using SaveAs = ResourceIndexReader::SaveAs;
    // Reached only when every input was added, so a failed input leaves any earlier archive
    // untouched.
    if (!archive.save(argv[2], asHeader ? SaveAs::kHeaderText : SaveAs::kBinary)) {
        std::fprintf(stderr, "packer: can't write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
