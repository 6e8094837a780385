#include <gmock/gmock.h>
#include <zlib.h>

#include "backend/HttpRequest.h"
#include "backend/Wire.h"

namespace {

using backend::RequestReader;
using Step = RequestReader::Step;

/// The status a reader refuses the bytes with, or 0 when it reads them as one whole request.
int StatusOf(const std::string& bytes) {
    RequestReader reader;
    switch (reader.Read(bytes)) {
        case Step::WHOLE: return 0;
        case Step::REFUSED: return reader.Refused().status;
        case Step::MORE: return -1;
    }
    return -1;
}

std::string Gzipped(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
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

std::string WithBody(const std::string& headers, const std::string& body) {
    return "POST /Client/GetTime HTTP/1.1\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

std::string ManyHeaders(std::size_t count, std::size_t valueBytes) {
    std::string headers;
    for (std::size_t index = 0; index < count; ++index) {
        headers += "X-Fill-" + std::to_string(index) + ": " + std::string(valueBytes, 'v') + "\r\n";
    }
    return headers;
}

TEST(RequestReader, RefusesWhatItCannotReadSafely) {
    const std::string tooLong = "POST /Client/GetTime HTTP/1.1\r\nX-Fill: " + std::string(backend::MAX_HEAD_BYTES, 'v');
    const struct {
        std::string bytes;
        int status;
    } cases[] = {
        {WithBody("", "{}"), 0},
        {WithBody("Content-Length: 2\r\n", "{}"), 0},  // The same length twice says nothing new.
        {WithBody(ManyHeaders(backend::MAX_HEADERS - 1, 10), "{}"), 0},
        {WithBody("Content-Length: 3\r\n", "{}"), 400},
        {"POST / HTTP/1.1\r\nContent-Length: 2x\r\n\r\n{}", 400},
        {"POST / HTTP/1.1\r\nContent-Length: -2\r\n\r\n{}", 400},
        {"POST / HTTP/1.1\r\nContent-Length: +2\r\n\r\n{}", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 2, 2\r\n\r\n{}", 400},
        {"POST / HTTP/1.1\r\nContent-Length:\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}", 411},
        {"POST / HTTP/1.1\r\nContent-Length : 2\r\n\r\n{}", 400},
        {"POST / HTTP/1.1\r\nX-A: 1\r\n folded\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nX-Request-Id: a\rb\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nNo colon\r\n\r\n", 400},
        {"POST  / HTTP/1.1\r\n\r\n", 400},
        {"POST http://elsewhere/ HTTP/1.1\r\n\r\n", 400},
        {"POST / HTTP/2.0\r\n\r\n", 505},
        {tooLong, 431},  // Refused before the head ends.
        {std::string(backend::MAX_HEAD_BYTES + 1, '\n'), 431},
        {WithBody(ManyHeaders(backend::MAX_HEADERS + 1, 1), "{}"), 431},
        {WithBody(ManyHeaders(3, backend::MAX_HEAD_BYTES / 3), "{}"), 431},
        {"POST / HTTP/1.1\r\nContent-Length: " + std::to_string(backend::MAX_BODY_BYTES + 1) + "\r\n\r\n", 413},
        {WithBody("Content-Encoding: gzip\r\n", Gzipped("{}")), 0},
        {WithBody("Content-Encoding: gzip\r\n", Gzipped(std::string(backend::MAX_BODY_BYTES + 1, ' '))), 413},
        {WithBody("Content-Encoding: gzip\r\n", "{}"), 400},
        {WithBody("Content-Encoding: br\r\n", "{}"), 415},
    };
    for (const auto& [bytes, status] : cases) {
        EXPECT_EQ(StatusOf(bytes), status) << bytes.substr(0, 120);
    }
}

TEST(RequestReader, ReadsTheSameRequestsHoweverTheBytesArrive) {
    const std::string first =
        "\r\nPOST /Client/Get%54ime?x=1 HTTP/1.1\nx-request-id:  7 \r\nExpect: 100-continue\r\n"
        "Content-Encoding: gzip\r\nContent-Length: " +
        std::to_string(Gzipped(R"({"a":1})").size()) + "\r\n\r\n" + Gzipped(R"({"a":1})");
    const std::string second = "GET /content/a.json HTTP/1.0\r\n\r\n";
    const std::string both = first + second;
    for (const std::size_t piece : {both.size(), std::size_t{1}}) {
        RequestReader reader;
        std::string received;
        std::vector<backend::HttpRequest> requests;
        bool askedToContinue = false;
        for (std::size_t offset = 0; offset < both.size(); offset += piece) {
            received += both.substr(offset, piece);
            while (reader.Read(received) == Step::WHOLE) requests.push_back(reader.Take(received));
            askedToContinue |= reader.TakeContinue();
        }
        ASSERT_EQ(requests.size(), 2) << piece;
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].path, "/Client/GetTime");
        EXPECT_EQ(requests[0].Header(backend::REQUEST_ID_HEADER), "7");
        EXPECT_EQ(requests[0].body, R"({"a":1})");
        EXPECT_TRUE(requests[0].keepAlive);
        EXPECT_EQ(askedToContinue, piece == 1);  // Only while the body is still to come.
        EXPECT_EQ(requests[1].path, "/content/a.json");
        EXPECT_FALSE(requests[1].keepAlive);
        EXPECT_TRUE(received.empty());
    }
}

}  // namespace
