// What the update service and the installer's server send: the key/value reply and the head of the download.

#include "fuzz/support/Fuzzer.h"
#include "services/CSimpleHTTPDownloader.h"
#include "services/ParseKeyValueReply.h"

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    std::vector<Core::Bytes> seeds;
    // The seeds vary line ends, letter case, a missing body, chunked transfer, two lengths that
    // disagree and a reply without a head. The last literal is split before "fdp" because f and d
    // are hex digits and would otherwise become part of the \xAE escape.
    for (const std::string_view text :
         {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\nServer: x\r\n\r\nPRODUCT_PAGE=http://a/b\r\nUPDATE=1\r\n",
          "HTTP/1.0 200 OK\ncontent-length:  7\n\nURL = http://a/Setup.exe\nUPDATE 1",
          "HTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabcd\r\n0\r\n",
          "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 2\r\n\r\nabcd",
          "UPDATE=1\nURL=http://a/Update\xE2\x80\xAE" "fdp.exe\n"})
        seeds.push_back(copyOf(text.data(), text.size()));
    return seeds;
}

void Fuzzer::run(Core::ByteSpan input) {
    Plinx::ReplyHeadReader head;
    auto step = Plinx::ReplyHeadReader::Step::kMore;
    // Feeds one byte at a time and stops as soon as the head is complete or refused. If the input
    // ends earlier, the step stays kMore and the checks below are skipped.
    for (std::size_t i = 0; i < input.size() && step == Plinx::ReplyHeadReader::Step::kMore; ++i)
        step = head.feed(static_cast<char>(input[i]));
    if (step == Plinx::ReplyHeadReader::Step::kComplete) {
        require(head.getStatus() >= 200 && head.getStatus() <= 299 && head.getStatus() != 204,
                "a complete head has a status of success with content");
        require(!head.hasLength() || (head.getLength() >= 0 && head.getLength() <= head.kMaxBodySize),
                "an announced length is within bounds");
    }

    // Parses the whole input, head included, as a reply of keys and values; that is why "HTTP" is
    // among the keys asked for.
    Plinx::ParseKeyValueReply reply(reinterpret_cast<const char*>(input.data()), static_cast<int32_t>(input.size()));
    for (const char* key : {"PRODUCT_PAGE", "UPDATE", "URL", "HTTP"}) {
        const std::string value = reply.getValue(key);
        // The explicit length of 3 keeps the zero byte in the set, as a view made from the bare
        // literal would end before it.
        require(value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "a value is one line");
        require(value.size() <= input.size(), "a value lies within the reply");
        require(reply.getBool(key) == (value == "1"), "only \"1\" is true");
    }
}
