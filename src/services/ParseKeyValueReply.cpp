#include "services/ParseKeyValueReply.h"

#include <string_view>

namespace Plinx {

const std::string& ParseKeyValueReply::getValue(const char* key) {
    result.clear();
    if (!text || length <= 0 || !key || !*key)
        return result;
    const std::string_view all(text, static_cast<std::size_t>(length));
    std::size_t at = all.find(key);
    if (at == std::string_view::npos)
        return result;
    at += std::char_traits<char>::length(key);
    while (at < all.size() && (all[at] == ' ' || all[at] == '='))
        ++at;
    const std::size_t end = all.find_first_of(std::string_view("\n\r\0", 3), at);
    result = all.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    return result;
}

}  // namespace Plinx
