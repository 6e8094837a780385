#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <zlib.h>

#include "backend/HttpRequest.h"
#include "backend/Wire.h"

namespace {

std::string Packed(const std::string& text, int windowBits) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = text.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST(Unpack, UndoesTheEncodingsItKnowsWithinTheLimit) {
    const std::string gzip = Packed(R"({"a":1})", MAX_WBITS + 16);
    const std::string justOver(backend::MAX_BODY_BYTES + 1, ' ');
    const struct {
        std::string encoding;
        std::string body;
        int status;  ///< 0 when it unpacks to {"a":1}.
    } cases[] = {
        {"", R"({"a":1})", 0},
        {"identity", R"({"a":1})", 0},
        {" GZIP ", gzip, 0},
        {"x-gzip", gzip, 0},
        {"deflate", Packed(R"({"a":1})", MAX_WBITS), 0},
        {"gzip", gzip.substr(0, gzip.size() - 4), 400},  // Cut short.
        {"gzip", R"({"a":1})", 400},
        {"gzip", Packed(justOver, MAX_WBITS + 16), 413},
        {"gzip", Packed(std::string(64 << 20, '\0'), MAX_WBITS + 16), 413},
        {"br", R"({"a":1})", 415},
    };
    for (auto [encoding, body, status] : cases) {
        const std::optional<backend::Refusal> refusal = backend::Unpack(encoding, body);
        EXPECT_EQ(refusal ? refusal->status : 0, status) << encoding << " " << body.size();
        if (!refusal) {
            EXPECT_EQ(body, R"({"a":1})") << encoding;
        }
    }
}

TEST(RoutedPath, DecodesTheTargetButNoSlash) {
    EXPECT_EQ(backend::RoutedPath("/Client/Get%54ime?x=%2F"), "/Client/GetTime");
    EXPECT_EQ(backend::RoutedPath("/content/a%2"), "/content/a%2");
    EXPECT_EQ(backend::RoutedPath("/content/%zz"), "/content/%zz");
    EXPECT_EQ(backend::RoutedPath("/Client%2FGetUserInventory"), std::nullopt);
    EXPECT_EQ(backend::RoutedPath("/content/..%2fsecret"), std::nullopt);
}

TEST(Examine, RefusesHeadsThatAreAmbiguousOrTooLarge) {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    const Headers many(backend::MAX_HEADERS, {"X-Filler", "1"});
    const struct {
        Headers headers;
        std::string version;
        int status;  ///< 0 when the head is accepted.
    } cases[] = {
        {{{"host", "a"}, {"Content-Length", "7"}, {"content-length", "7"}}, "HTTP/1.1", 0},
        {{}, "HTTP/1.0", 0},
        {{}, "HTTP/1.1", 400},
        {{{"Host", "a"}, {"HOST", "b"}}, "HTTP/1.1", 400},
        {{{"Host", "a"}, {"Content-Length", "7"}, {"Content-Length", "8"}}, "HTTP/1.1", 400},
        {{{"Host", "a"}, {"X-Request-Id", "a\rb"}}, "HTTP/1.1", 400},
        {{{"Host", "a"}, {"Transfer-Encoding", "chunked"}}, "HTTP/1.1", 411},
        {{{"Host", "a"}, {"Content-Length", std::to_string(backend::MAX_BODY_BYTES + 1)}}, "HTTP/1.1", 413},
        {{{"Host", "a"}, {"X-Long", std::string(backend::MAX_HEAD_BYTES, 'x')}}, "HTTP/1.1", 431},
        {[&] {
             Headers headers = many;
             headers.emplace_back("Host", "a");
             return headers;
         }(),
         "HTTP/1.1", 431},
    };
    for (const auto& [headers, version, status] : cases) {
        backend::Head head;
        for (const auto& [name, text] : headers) backend::ReadHeader(head, name, text);
        const backend::RequestLine line{"POST", "/Client/GetTime", version};
        const std::optional<backend::Refusal> refusal = backend::Examine(head, line, backend::PlainSize(head, line));
        EXPECT_EQ(refusal ? refusal->status : 0, status) << headers.size() << " headers, " << version;
    }
}

TEST(Examine, RefusesNamesThatAreNotTokensAndLinesThatAreNotPlain) {
    using namespace std::string_literals;
    const std::string path = "/Client/GetTime";
    const struct {
        int status;  ///< 0 when the head is accepted.
        std::string name;
        std::string text;
        std::string method = "POST";
        std::string target = "/Client/GetTime";
        int sizeChange = 0;  ///< What the head took beyond its plain size.
    } cases[] = {
        {0, "X-Fine", "caf\xc3\xa9 \t"},
        {0, "!#$%&'*+-.^_`|~09az", ""},
        {400, "Transfer-Encoding ", "chunked"},
        {400, "X-A\t", "1"},
        {400, "X A", "1"},
        {400, "", "1"},
        {400, "X(A)", "1"},
        {400, "X-\xc3\xa9", "1"},
        {400, "X-\x01", "1"},
        {400, "X-\x7f", "1"},
        {400, "X-A", "a\x01"},
        {400, "X-A", "a\x7f"},
        {400, "X-A", "a\0b"s},
        {400, "X-A", "1", "P(ST"},
        {400, "X-A", "1", ""},
        {400, "X-A", "1", "PO\x01ST"},
        {400, "X-A", "1", "POST", "/a b"},
        {400, "X-A", "1", "POST", "/a\x01"},
        {400, "X-A", "1", "POST", "/a\x7f"},
        {400, "X-A", "1", "POST", ""},
        {400, "X-A", "1", "POST", path, 5},   // "\0junk" cut from a value, or a folded line joined to a name
        {400, "X-A", "1", "POST", path, 1},   // two spaces after a colon
        {400, "X-A", "1", "POST", path, -1},  // no space after a colon, or a line ended by LF alone
    };
    for (const auto& [status, name, text, method, target, sizeChange] : cases) {
        backend::Head head;
        backend::ReadHeader(head, "Host", "a");
        backend::ReadHeader(head, name, text);
        const backend::RequestLine line{method, target, "HTTP/1.1"};
        const std::optional<backend::Refusal> refusal =
            backend::Examine(head, line, backend::PlainSize(head, line) + sizeChange);
        EXPECT_EQ(refusal ? refusal->status : 0, status) << method << " " << target << " [" << name << "]: " << text;
    }
}

TEST(Examine, ReadsTheLengthUpToOnePastWhatIsDrained) {
    for (const auto& [text, length] : {std::pair<std::string, std::size_t>{"", 0},
                                       {"1048577", 1048577},
                                       {"99999999999999999999999999", backend::DRAINED_BODY_BYTES + 1}}) {
        backend::Head head;
        backend::ReadHeader(head, "Content-Length", text);
        EXPECT_EQ(backend::BodyLength(head), length) << text;
    }
}

}  // namespace
