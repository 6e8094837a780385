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

}  // namespace
