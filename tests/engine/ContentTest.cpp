/*
 * Checks how Content reads its catalog, downloads what it lists and serves it from the cache, and
 * how TextTable takes its texts from there. The fixture builds a small baked folder with the
 * catalog at its top, files to download under remote and shipped ones under packaged. The catalog
 * is read in the constructor, so a test writes it before making a Content. The hash in the catalog
 * decides whether a downloaded file is kept. The final test compares the pack and the JSON of the
 * installed game.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/sha.h>
#include <unistd.h>

#include "engine/assets/Content.h"
#include "engine/assets/TextTable.h"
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
        // Doubled braces are literal ones to Format, and the single pair takes the hash.
        WriteFileAtomically(
            folder / "catalog.json",
            Format(R"({{"assets":{{"note":{{"type":"text","file":"note","bytes":3,"sha256":"{}"}}}}}})", hash));
    }

    static bool Downloads(Content& content) {
        // The loop pumps the content until the download is over, failed or not. Success then needs
        // both no failure and a status of 1, which is everything.
        const auto download = content.StartDownload();
        while (!download->IsDone()) content.Pump();
        return !download->HasFailed() && download->Status().Percent() == 1;
    }

    Log::Capture log;
    // The process id keeps test programs running at the same time out of each other's folders. The
    // members below are built from this one, so it must be declared before them.
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-content-{}", getpid());
    const fs::path hosted = folder / "remote/note";
    // The test parameter goes in as the last option, so each TEST_P runs once with it off and once
    // with it on.
    const ContentOptions options{folder, folder / "cache", "", GetParam()};
};

TEST_P(ContentTest, KeepsOnlyWhatMatchesTheCatalog) {
    Content content(options);
    // The wrong text is as long as the right one, so its size gives nothing away. The hash must
    // refuse it, and its 3 bytes remain to be downloaded.
    WriteFileAtomically(hosted, "abd");
    EXPECT_FALSE(Downloads(content));
    EXPECT_EQ(content.DownloadSize(), 3);

    WriteFileAtomically(hosted, "abc");
    EXPECT_TRUE(Downloads(content));
    EXPECT_EQ(content.DownloadSize(), 0);
    // With the source gone, the bytes have to come from the cache.
    fs::remove(hosted);
    EXPECT_EQ(content.ReadBytes("note"), "abc");
}

TEST_P(ContentTest, FetchesADamagedFileAgain) {
    Content content(options);
    ASSERT_TRUE(Downloads(content));
    // The catalog lists a single asset, so the first entry of the cache folder is its file.
    const fs::path cached = fs::directory_iterator(options.cacheFolder)->path();
    WriteFileAtomically(cached, "ab");
    // Reading notices the damage, fetches the file again and also puts the good bytes back into
    // the cache.
    EXPECT_EQ(content.ReadBytes("note"), "abc");
    EXPECT_EQ(ReadFile(cached), "abc");
}

// Over HTTP, through the client's module, which this is the first to load.
TEST_P(ContentTest, FetchesFromAServerAndKeepsOnlyWhatMatches) {
    // Declared before the thread that serves it, so that the thread is joined before the server is
    // destroyed.
    httplib::Server server;
    // The client keeps its connection for the next file, which would hold the server up as it stops.
    server.set_keep_alive_max_count(1);
    ASSERT_TRUE(server.set_mount_point("/content", (folder / "remote").string()));
    // The system picks a free port, which is known only after binding and goes into the host
    // address below.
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
    // Ends the listening; without it, joining the thread at the end of the scope would wait
    // forever.
    server.stop();
}

TEST_P(ContentTest, RefusesACatalogThatPointsOutOfTheCache) {
    // The hash also names the file in the cache, so one with a path in it would lead outside the
    // folder.
    WriteCatalog("../escaped");
    EXPECT_THROW(Content{options}, ContentError);
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    std::string hex;
    // Padding to two digits matters: a byte below 16 would otherwise give one digit and shorten
    // the hash.
    for (const unsigned char byte : digest) hex += Format("{:02x}", byte);
    return hex;
}

// A sprite's reduced copies lie in a second file, downloaded and checked as its picture is, each copy read alone.
TEST_P(ContentTest, DownloadsAPicturesLevelsAndReadsEachApart) {
    // The levels text holds the full width and height, the length in bytes of each reduced copy,
    // and the hash of the file that holds them all. With "8 4 2 3 1" the picture is 8 by 4, and
    // lengths of 2, 3 and 1 split "defghi" into "de", "fgh" and "i".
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
    {  // One content at a time: it is the process's only one.
        Content content(options);
        // 3 bytes of picture and 2 + 3 + 1 of its copies.
        EXPECT_EQ(content.DownloadSize(), 9);
        ASSERT_TRUE(Downloads(content));
        fs::remove_all(folder / "remote");
        EXPECT_EQ(content.LevelsOf("dot").fullSize, (Vec2i{8, 4}));
        EXPECT_EQ(content.LevelsOf("dot").stored, 3);
        EXPECT_EQ(content.LevelReaderOf("dot", 1)(), "de");
        EXPECT_EQ(content.LevelReaderOf("dot", 2)(), "fgh");
        EXPECT_EQ(content.LevelReaderOf("dot", 3)(), "i");
        // Copies are numbered from 1, so with three of them both 4 and 0 give an empty reader, not
        // one that fails when called.
        EXPECT_FALSE(content.LevelReaderOf("dot", 4));
        EXPECT_FALSE(content.LevelReaderOf("dot", 0));

        // A damaged copy in the cache is fetched again; one that the host lacks too reads as nothing.
        WriteFileAtomically(options.cacheFolder / Sha256("defghi"), "defgh!");
        // Only the last byte is damaged and copy 2 lies intact before it, yet it is not returned:
        // the hash covers the whole file, not one copy.
        EXPECT_EQ(content.LevelReaderOf("dot", 2)(), std::nullopt);
        WriteFileAtomically(folder / "remote/dot.levels", "defghi");
        EXPECT_EQ(content.LevelReaderOf("dot", 2)(), "fgh");
    }

    // A path in place of the hash, a text that ends early, a letter for a number and a negative
    // length are each refused while the catalog is read.
    for (const char* malformed : {"8 4 2 3 1 ../escaped", "8 4 ", "8 x 2 3 1 00", "8 4 -2 3 1 00", ""}) {
        writeCatalog(malformed);
        EXPECT_THROW(Content{options}, ContentError) << malformed;
    }
}

// Read from its JSON, and from the pack made of it beside a JSON of the same size that is none, which only the pack can
// have been read from.
TEST_P(ContentTest, ReadsEveryFieldOfAnEntry) {
    // The panel carries a key that the reader does not know, with a nested value, which must be
    // passed over without disturbing the fields after it.
    const std::string json = Format(R"({{"assets":{{
        "panel":{{"type":"sprite","width":300,"height":120.5,"slice":[10,20,30,40.5],"hollow":true,"packaged":true,
                 "file":"panel.png","bytes":5,"sha256":"{0}","unknown":{{"a":[1,2]}},"levels":"8 4 2 3 1 {0}"}},
        "tap":{{"type":"sound","seconds":1.25,"packaged":false,"file":"tap.ogg","bytes":9,"sha256":"{0}"}},
        "clip":{{"type":"video","frames":["clip/0","clip/1"],"fps":12,"packaged":false}},
        "rig":{{"type":"skeleton","packaged":true,"file":"rig.json","bytes":2,"sha256":"{0}"}}}}}})",
                                    SHA256_OF_ABC);
    WriteFileAtomically(folder / "packaged/panel.png", "image");
    WriteFileAtomically(folder / "packaged/panel.levels", "defghi");
    // The JSON goes first, while no pack lies in the folder; once the second pass has written one,
    // it would be read instead.
    for (const bool isPacked : {false, true}) {
        SCOPED_TRACE(isPacked ? "packed" : "JSON");
        WriteFileAtomically(folder / "catalog.json", isPacked ? std::string(json.size(), ' ') : json);
        if (isPacked) WriteFileAtomically(folder / "catalog.pack", CatalogForm::Pack(json));
        Content content(options);
        // Addresses come back sorted, not in the order of the catalog.
        EXPECT_THAT(content.Addresses(), testing::ElementsAre("clip", "panel", "rig", "tap"));
        const Sprite* panel = content.FindSprite("panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->size, (Vec2{300, 120.5f}));
        // The four slice numbers stand for left, top, right and bottom, in that order.
        EXPECT_EQ(panel->slice.left, 10);
        EXPECT_EQ(panel->slice.top, 20);
        EXPECT_EQ(panel->slice.right, 30);
        EXPECT_EQ(panel->slice.bottom, 40.5f);
        EXPECT_TRUE(panel->isHollow);
        EXPECT_EQ(content.LevelsOf("panel").fullSize, (Vec2i{8, 4}));
        EXPECT_EQ(content.LevelsOf("panel").stored, 3);
        EXPECT_EQ(content.LevelReaderOf("panel", 2)(), "fgh");
        EXPECT_EQ(content.Load<SoundClip>("tap")->seconds, 1.25f);
        EXPECT_THAT(content.Load<VideoClip>("clip")->frames, testing::ElementsAre("clip/0", "clip/1"));
        EXPECT_EQ(content.Load<VideoClip>("clip")->framesPerSecond, 12);
        EXPECT_TRUE(content.IsSkeleton("rig"));
        EXPECT_FALSE(content.IsSkeleton("panel"));
        // Only the sound waits in the remote files, and only it is counted.
        EXPECT_EQ(content.DownloadSize(), 9);
        // The catalog gives this file the hash of "abc", so the test relies on packaged files
        // being read as they are.
        EXPECT_EQ(content.ReadBytes("panel"), "image");
    }
}

// A pack that is damaged, or that was made from a catalog.json of another size, is passed over for the JSON.
TEST_P(ContentTest, ReadsTheJsonWhenThePackIsNotItsOwn) {
    // Widths of 8 and 9 give texts of equal length, which lets a pack made from one stand beside
    // the other.
    const auto catalog = [](std::string_view width) {
        return Format(R"({{"assets":{{"dot":{{"type":"sprite","width":{},"height":4}}}}}})", width);
    };
    const std::string pack = CatalogForm::Pack(catalog("8"));
    const auto widthRead = [&](const std::string& json, const std::string& besideIt) {
        WriteFileAtomically(folder / "catalog.json", json);
        WriteFileAtomically(folder / "catalog.pack", besideIt);
        Content content(options);
        return content.FindSprite("dot")->size.x;
    };
    // The two disagree on purpose: a width of 8 can come only from the pack, and 9 only from the
    // JSON.
    EXPECT_EQ(widthRead(catalog("9"), pack), 8);
    const auto flipped = [&pack](size_t at) {
        std::string damaged = pack;
        damaged[at] ^= 1;
        return damaged;
    };
    // Each case has one thing wrong with an otherwise matching pack, so a width of 9 shows that
    // this one thing was noticed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"cut short", pack.substr(0, pack.size() - 1)},
        {"longer", pack + ' '},
        {"another first line", "ghostgrid catalog 2" + pack.substr(CatalogForm::FIRST_LINE.size() - 1)},
        {"a header's byte", flipped(CatalogForm::FIRST_LINE.size() + 4)},
        {"a record's byte", flipped(pack.size() / 2)},
        {"a text's byte", flipped(pack.size() - 1)},
    };
    for (const auto& [damage, besideIt] : cases) EXPECT_EQ(widthRead(catalog("9"), besideIt), 9) << damage;
    // 9.5 makes the JSON two bytes longer than the one that was packed, so even the undamaged pack
    // is passed over.
    EXPECT_EQ(widthRead(catalog("9.5"), pack), 9.5f) << "made from another";
}

// Each names the catalog and what is wrong, and no half-read catalog is left to use.
TEST_P(ContentTest, RefusesAMalformedCatalog) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"assets":{"note":{"type":"text"})", "catalog.json"},
        {R"({"assets":{}} trailing)", "catalog.json"},
        {R"([1, 2])", "catalog.json"},
        {R"({"other":{}})", "assets"},
        {R"({"assets":[]})", "assets"},
        {R"({"assets":{"note":{"file":"note"}}})", "note: type"},
        {R"({"assets":{"note":{"type":"text","bytes":"three"}}})", "note: bytes"},
        {R"({"assets":{"note":{"type":"sprite","width":true}}})", "note: width"},
        {R"({"assets":{"note":{"type":"sprite","slice":[1,2,3]}}})", "note: slice"},
        {R"({"assets":{"note":{"type":"video","frames":[1]}}})", "note: frames"},
        {R"({"assets":{"note":{"type":"sprite","levels":8}}})", "note: levels"},
        {R"({"assets":{"note":"text"}})", "note"},
    };
    for (const auto& [catalog, problem] : cases) {
        WriteFileAtomically(folder / "catalog.json", catalog);
        // The message is checked as well as the type, so the error is caught here by hand;
        // reaching the line after the constructor is itself a failure.
        try {
            Content content(options);
            ADD_FAILURE() << catalog << " was read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith((folder / "catalog.json").string() + ": ")) << catalog;
            EXPECT_THAT(error.what(), testing::HasSubstr(problem)) << catalog;
        }
    }
}

// The texts of a language are read from its asset at every switch, the same language's too.
TEST_P(ContentTest, ReadsALanguageAgainAndKeepsTheLastGoodOne) {
    WriteFileAtomically(
        folder / "catalog.json",
        Format(R"({{"assets":{{"words":{{"type":"text","packaged":true,"file":"words.json","sha256":"{}"}}}}}})",
               SHA256_OF_ABC));
    Content content(options);
    TextTable table;
    const Lifetime listener;
    int changes = 0;
    table.onLanguageChange.Subscribe(listener, [&] { ++changes; });
    const fs::path words = folder / "packaged/words.json";

    WriteFileAtomically(words, R"({"Menu.Play":"Play","Menu.Quit":"Quit"})");
    table.SetLanguage("One", "words");
    EXPECT_EQ(table.Get("Menu.Play"), "Play");
    table.SetLanguage("One", "words");
    EXPECT_EQ(changes, 2);
    WriteFileAtomically(words, R"({"Menu.Play":"Spiel"})");
    table.SetLanguage("One", "words");
    EXPECT_EQ(table.Get("Menu.Play"), "Spiel");
    WriteFileAtomically(words, R"({"Menu.Play":"Jugar","Menu.Play":"Juega"})");
    table.SetLanguage("Two", "words");
    EXPECT_EQ(table.Language(), "Two");
    // Of a key given twice, the last value holds.
    EXPECT_EQ(table.Get("Menu.Play"), "Juega");
    // New texts replace the old ones as a whole, so a key they lack is gone and not left over from
    // the language before.
    EXPECT_FALSE(table.Has("Menu.Quit"));
    EXPECT_EQ(changes, 4);
    // Empties the log, so that each malformed text below is matched with its own single error.
    log.TakeErrors();

    for (const char* malformed : {R"({"Menu.Play":"Play")", R"({"Menu.Play":1})", R"(["Play"])"}) {
        WriteFileAtomically(words, malformed);
        table.SetLanguage("Three", "words");
        // A failed read changes nothing: the language and its texts stay, and the count of changes
        // is still 4 after the loop.
        EXPECT_EQ(table.Language(), "Two") << malformed;
        EXPECT_EQ(table.Get("Menu.Play"), "Juega") << malformed;
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("words: "))) << malformed;
    }
    EXPECT_EQ(changes, 4);
    // The text that was last read is read again, whatever failed in between.
    WriteFileAtomically(words, R"({"Menu.Play":"Jugar","Menu.Play":"Juega"})");
    table.SetLanguage("Two", "words");
    EXPECT_EQ(changes, 5);
}

INSTANTIATE_TEST_SUITE_P(InBackground, ContentTest, testing::Bool());

// The baker's pack of the game's catalog holds what its JSON does, read alone from a folder without the pack.
TEST(BakedCatalog, ThePackReadsAsItsJson) {
    const fs::path baked = ContentOptions::InstalledDataFolder();
    const fs::path jsonOnly = fs::temp_directory_path() / Format("ghostgrid-json-only-{}", getpid());
    fs::create_directories(jsonOnly);
    fs::create_symlink(baked / "catalog.json", jsonOnly / "catalog.json");
    // A start reads the pack.
    std::pmr::monotonic_buffer_resource memory;
    // The entries are given this memory to allocate from, so it is declared first and outlives
    // them.
    CatalogEntries entries(&memory);
    std::unique_ptr<CatalogTexts> texts;
    std::vector<std::int64_t> levelBytes;
    // Checked by itself because a Content whose pack is refused falls back to the JSON, and the
    // comparison below would then set the JSON against itself. A pack that cannot be read becomes
    // an empty text and fails here.
    ASSERT_TRUE(CatalogForm::ReadPack(ReadFile(baked / "catalog.pack").value_or(""),
                                      fs::file_size(baked / "catalog.json"), texts, entries, levelBytes));
    // Turns a catalog into lines of text, one for the download size and one for each address, so
    // that two catalogs compare as plain lists and a difference can be read.
    const auto everything = [](const fs::path& folder) {
        const Log::Capture log;
        Content content({folder, folder / "no-cache"});
        std::vector<std::string> all{Format("{} bytes to download", content.DownloadSize())};
        for (const std::string& address : content.Addresses()) {
            // A skeleton is not looked up as a sprite, and only what gave no sprite is tried as a
            // sound. What is not found shows as an empty text or -1.
            const Sprite* sprite = content.IsSkeleton(address) ? nullptr : content.FindSprite(address);
            const auto sound = sprite ? nullptr : content.Load<SoundClip>(address);
            const PictureLevels levels = content.LevelsOf(address);
            all.push_back(Format("{} {} {} {} {} {} {} {}", address, content.IsSkeleton(address),
                                 sprite ? Format("{} {} {} {} {}", sprite->size.x, sprite->size.y, sprite->slice.left,
                                                 sprite->slice.bottom, sprite->isHollow)
                                        : "",
                                 sound ? sound->seconds : -1, levels.fullSize.x, levels.fullSize.y, levels.stored,
                                 levels.stored ? content.LevelReaderOf(address, levels.stored) != nullptr : false));
        }
        return all;
    };
    const auto packed = everything(baked);
    EXPECT_EQ(packed, everything(jsonOnly));
    // Two empty catalogs would be equal too, so a large number of lines is required as well.
    EXPECT_GT(packed.size(), 1000U);
    fs::remove_all(jsonOnly);
}

}  // namespace
