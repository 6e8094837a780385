#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/sha.h>
#include <unistd.h>

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SHA256_OF_ABC = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

/// A baked folder whose one remote asset, "note", holds "abc".
class ContentTest : public testing::TestWithParam<bool> {
protected:
    ContentTest() {
        WriteCatalog(SHA256_OF_ABC);
        WriteFileAtomically(hosted, "abc");
    }
    ~ContentTest() override { fs::remove_all(folder); }

    void WriteCatalog(const std::string& hash) const {
        WriteFileAtomically(
            folder / "catalog.json",
            Format(R"({{"assets":{{"note":{{"type":"text","file":"note","bytes":3,"sha256":"{}"}}}}}})", hash));
    }

    static bool Downloads(Content& content) {
        const auto download = content.StartDownload();
        while (!download->IsDone()) content.Pump();
        return !download->HasFailed() && download->Status().Percent() == 1;
    }

    Log::Capture log;
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-content-{}", getpid());
    const fs::path hosted = folder / "remote/note";
    const ContentOptions options{folder, folder / "cache", "", GetParam()};
};

TEST_P(ContentTest, KeepsOnlyWhatMatchesTheCatalog) {
    Content content(options);
    WriteFileAtomically(hosted, "abd");
    EXPECT_FALSE(Downloads(content));
    EXPECT_EQ(content.DownloadSize(), 3);

    WriteFileAtomically(hosted, "abc");
    EXPECT_TRUE(Downloads(content));
    EXPECT_EQ(content.DownloadSize(), 0);
    fs::remove(hosted);
    EXPECT_EQ(content.ReadBytes("note"), "abc");
}

TEST_P(ContentTest, FetchesADamagedFileAgain) {
    Content content(options);
    ASSERT_TRUE(Downloads(content));
    const fs::path cached = fs::directory_iterator(options.cacheFolder)->path();
    WriteFileAtomically(cached, "ab");
    EXPECT_EQ(content.ReadBytes("note"), "abc");
    EXPECT_EQ(ReadFile(cached), "abc");
}

// Over HTTP, through the client's module, which this is the first to load.
TEST_P(ContentTest, FetchesFromAServerAndKeepsOnlyWhatMatches) {
    httplib::Server server;
    // The client keeps its connection for the next file, which would hold the server up as it stops.
    server.set_keep_alive_max_count(1);
    ASSERT_TRUE(server.set_mount_point("/content", (folder / "remote").string()));
    const int port = server.bind_to_any_port("127.0.0.1");
    // Bound, it queues what comes before it listens.
    std::jthread serving([&server] { server.listen_after_bind(); });
    ContentOptions online = options;
    online.host = Format("http://127.0.0.1:{}/content", port);
    Content content(online);
    WriteFileAtomically(hosted, "abd");
    EXPECT_FALSE(Downloads(content));
    WriteFileAtomically(hosted, "abc");
    EXPECT_TRUE(Downloads(content));
    fs::remove(hosted);
    EXPECT_EQ(content.ReadBytes("note"), "abc");
    server.stop();
}

TEST_P(ContentTest, RefusesACatalogThatPointsOutOfTheCache) {
    WriteCatalog("../escaped");
    EXPECT_THROW(Content{options}, ContentError);
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string hex;
    for (const unsigned char byte : digest) hex += Format("{:02x}", byte);
    return hex;
}

// A sprite's reduced copies lie in a second file, downloaded and checked as its picture is, each copy read alone.
TEST_P(ContentTest, DownloadsAPicturesLevelsAndReadsEachApart) {
    const auto writeCatalog = [&](const std::string& levels) {
        WriteFileAtomically(
            folder / "catalog.json",
            Format(
                R"({{"assets":{{"dot":{{"type":"sprite","file":"dot.png","bytes":3,"sha256":"{}","levels":"{}"}}}}}})",
                SHA256_OF_ABC, levels));
    };
    writeCatalog("8 4 2 3 1 " + Sha256("defghi"));
    WriteFileAtomically(folder / "remote/dot.png", "abc");
    WriteFileAtomically(folder / "remote/dot.levels", "defghi");
    Content content(options);
    EXPECT_EQ(content.DownloadSize(), 9);
    ASSERT_TRUE(Downloads(content));
    fs::remove_all(folder / "remote");
    EXPECT_EQ(content.LevelsOf("dot").fullSize, (Vec2i{8, 4}));
    EXPECT_EQ(content.LevelsOf("dot").stored, 3);
    EXPECT_EQ(content.LevelReaderOf("dot", 1)(), "de");
    EXPECT_EQ(content.LevelReaderOf("dot", 2)(), "fgh");
    EXPECT_EQ(content.LevelReaderOf("dot", 3)(), "i");
    EXPECT_FALSE(content.LevelReaderOf("dot", 4));
    EXPECT_FALSE(content.LevelReaderOf("dot", 0));

    // A damaged copy in the cache is fetched again; one that the host lacks too reads as nothing.
    WriteFileAtomically(options.cacheFolder / Sha256("defghi"), "defgh!");
    EXPECT_EQ(content.LevelReaderOf("dot", 2)(), std::nullopt);
    WriteFileAtomically(folder / "remote/dot.levels", "defghi");
    EXPECT_EQ(content.LevelReaderOf("dot", 2)(), "fgh");

    for (const char* malformed : {"8 4 2 3 1 ../escaped", "8 4 ", "8 x 2 3 1 00", "8 4 -2 3 1 00", ""}) {
        writeCatalog(malformed);
        EXPECT_THROW(Content{options}, ContentError) << malformed;
    }
}

INSTANTIATE_TEST_SUITE_P(InBackground, ContentTest, testing::Bool());

}  // namespace
