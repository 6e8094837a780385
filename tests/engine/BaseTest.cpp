/*
 * Checks the building blocks of the engine: events, JSON reading, rounding, dates, random numbers,
 * text and records. Many tests walk a table of inputs and expected results. The quick JSON parser
 * is instead held to the trees that nlohmann's parser builds from the same texts, and Part and
 * Sample are small records whose Fields methods serve both reading and writing.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/QuickJson.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "engine/base/Strings.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Event, SurvivesChangesWhileRaisedAndDropsEndedOwners) {
    Event<int> event;
    Lifetime first;
    auto second = std::make_unique<Lifetime>();
    Lifetime third;
    std::vector<std::string> calls;
    event.Subscribe(first, [&](int) {
        calls.push_back("first");
        event.Unsubscribe(first);
        event.Unsubscribe(third);
        event.Subscribe([&] { calls.push_back("late"); });
    });
    event.Subscribe(*second, [&] { calls.push_back("second"); });
    event.Subscribe(third, [&] { calls.push_back("third"); });

    event(1);
    second.reset();
    event(2);

    // The first raise skips third, removed before its turn, and late, added while the raise was
    // under way. By the second raise first has removed itself and the owner of second is gone,
    // which leaves late alone.
    EXPECT_THAT(calls, ElementsAre("first", "second", "late"));
}

/// The same values, of the same types, in the same order.
template <class Json>
bool SameTree(const Json& a, const Json& b) {
    // Types are compared first because nlohmann's == takes 1 and 1.0 as equal, so it would miss a
    // number read as another kind.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        return std::equal(
            a.items().begin(), a.items().end(), b.items().begin(), b.items().end(),
            [](const auto& x, const auto& y) { return x.key() == y.key() && SameTree(x.value(), y.value()); });
    }
    if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameTree<Json>);
    return a == b;
}

template <class Json>
void ExpectTheTreeOfTheOtherParser() {
    // The whole numbers at the edges of 64 bits must keep their kind, and a key given twice must
    // end up as the other parser leaves it.
    for (const char* text :
         {R"({"b":1,"a":[-2,3.5,1e3,-0.25,18446744073709551615,9223372036854775807,-9223372036854775808],"c":{}})",
          R"({"name":"\u00e9t\u00e9 \"q\" \\ \n","again":1,"again":[true,false,null],"empty":[]})", R"([[[]]])",
          R"("just a text")", R"(12)", R"(-12)", R"(  {"z":0,"y":0.0,"x":-1}  )"}) {
        const auto quick = QuickParse<Json>(text, 8);
        ASSERT_TRUE(quick) << text;
        const Json other = Json::parse(text);
        EXPECT_TRUE(SameTree(*quick, other)) << text << " gave " << quick->dump() << " for " << other.dump();
        EXPECT_EQ(quick->dump(), other.dump()) << text;
    }
    // Left to the other parser: malformed, beyond 64 bits, or deeper than asked.
    for (const char* text :
         {R"({"a":1)", R"({"a":1} x)", R"({"a":"\ud800"})", "", R"({"a":123456789012345678901234567890})",
          R"([[[[1]]]])", R"({"a":{"b":{"c":{"d":1}}}})"}) {
        EXPECT_FALSE(QuickParse<Json>(text, 3)) << text;
    }
    // The limit is inclusive: three nested arrays pass with 3, while the four in the list above do
    // not.
    EXPECT_TRUE(QuickParse<Json>(R"([[[1]]])", 3));
}

TEST(QuickJson, BuildsTheTreeThatTheOtherParserBuilds) {
    ExpectTheTreeOfTheOtherParser<nlohmann::json>();
    ExpectTheTreeOfTheOtherParser<nlohmann::ordered_json>();
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
    // A half goes to its even neighbour, 2.5 to 2 and 3.5 to 4. A value too large for an int gives
    // INT_MAX, and NaN gives 0.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(DateTime, ReadsAndWritesIso) {
    // A time with an offset becomes UTC, so 01:30 at +02:00 is 23:30 of the day before. Zeros at
    // the end of a fraction are dropped, a date alone means midnight UTC, and the zero date keeps
    // its form without Z.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2024-02-29T23:59:59.1200000Z", "2024-02-29T23:59:59.12Z"},
        {"2026-01-01T01:30:00+02:00", "2025-12-31T23:30:00Z"},
        {"2026-03-04", "2026-03-04T00:00:00Z"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToString(), expected);
    // Refused are a 29 February outside a leap year, a month of one digit, the hour 24 and
    // anything after the date.
    for (const char* bad : {"", "2025-02-29", "2025-1-01", "2025-01-01T24:00:00", "2025-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    // Ticks are 100 nanoseconds long and count from the start of year 1: 719162 days of
    // 864000000000 ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    // February has no 31st, so the day is cut to the last of the month, 29 in a leap year, and the
    // hour stays.
    EXPECT_EQ(DateTime(2023, 12, 31, 5).AddMonths(2), DateTime(2024, 2, 29, 5));
}

TEST(Random, FollowsItsScriptAndThenItsSeed) {
    Random random(7);
    Random::Script({0, 1, 0.5f});
    EXPECT_EQ(Random::Range(3, 8), 3);
    // The upper end of a whole-number range is excluded, even for a scripted 1.
    EXPECT_EQ(Random::Range(3, 8), 7);
    EXPECT_EQ(Random::Range(2.0f, 4.0f), 3);
    Random::Cosmetic().Next();
    // Neither the scripted values nor the cosmetic draw may advance the seeded stream, so this
    // must still be the first value of seed 7.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

struct Part {
    int id = 0;
    void Fields(Record& r) { r.Required("id", id); }
};

struct Sample {
    float rate = 1;
    DateTime time;
    std::optional<std::vector<Part>> parts;
    // Keeps the order of insertion, which lets a record be written back with its keys where they
    // were.
    OrderedMap<std::string, int> counts;
    std::vector<bool> flags;
    RawJson any;

    void Fields(Record& r) {
        r("rate", rate)("time", time)("parts", parts)("counts", counts)("flags", flags)("any", any);
    }
};

TEST(Strings, DecodeUtf8GivesOneReplacementForEachMaximalInvalidPiece) {
    constexpr char32_t X = 0xfffd;
    // Bytes that could begin a valid sequence count as one piece, so E2 82 before a letter gives
    // one replacement. E0 80 can begin none, so in the overlong case each byte gets its own,
    // eleven for eleven bytes.
    const struct {
        const char* what;
        std::string bytes;
        std::u32string codes;
    } cases[] = {
        {"one to four bytes", "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", U"A\u00e9\u20ac\U0001f600"},
        {"the edges of the ranges", "\x7f\xc2\x80\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf",
         U"\u007f\u0080\ud7ff\ue000\U0010ffff"},
        {"overlong forms", "\xc0\xaf\xc1\xbf\xe0\x80\xaf\xf0\x80\x80\xaf", {X, X, X, X, X, X, X, X, X, X, X}},
        {"surrogates", "\xed\xa0\x80\xed\xbf\xbf", {X, X, X, X, X, X}},
        {"above U+10FFFF", "\xf4\x90\x80\x80\xf5\x80\xff", {X, X, X, X, X, X, X}},
        {"sequences cut short",
         "\xe2\x82"
         "A\xf0\x9f\x98 \xe2",
         {X, U'A', X, U' ', X}},
        {"the standard's example",
         "a\xf1\x80\x80\xe1\x80\xc2"
         "b\x80"
         "c\x80\xbf"
         "d",
         {U'a', X, X, X, U'b', X, U'c', X, X, U'd'}},
    };
    for (const auto& [what, bytes, codes] : cases) EXPECT_EQ(DecodeUtf8(bytes), codes) << what;
}

TEST(Strings, ToUpperCapitalisesTheLettersOfEveryScript) {
    // Includes characters that a fixed step of 0x20 would get wrong: U+00FF goes to U+0178, U+00DF
    // to the single capital U+1E9E, and U+00F7, a division sign among the letters, stays.
    const std::u32string lower = U"az\u00e9\u00f1\u00fc\u00ff\u0151\u0142\u03bb\u03c9\u0436\u0451\u00df1\u00f7!A";
    const std::u32string upper = U"AZ\u00c9\u00d1\u00dc\u0178\u0150\u0141\u039b\u03a9\u0416\u0401\u1e9e1\u00f7!A";
    ASSERT_EQ(lower.size(), upper.size());
    for (std::size_t i = 0; i < lower.size(); ++i) EXPECT_EQ(ToUpper(lower[i]), upper[i]) << "at " << i;
}

TEST(Record, WritesWhatItReads) {
    EXPECT_EQ(ToJson(Sample{}),
              R"({"rate":1.0,"time":"0001-01-01T00:00:00","parts":null,"counts":{},"flags":[],"any":null})");
    const std::string full = R"({"rate":0.1,"time":"2026-01-02T03:04:05Z","parts":[{"id":1},{"id":2}],)"
                             R"("counts":{"z":1,"a\"":2},"flags":[true,false],"any":[1,"x"]})";
    // Comparing with the input text also shows that the order of the map, the escaped quote and
    // the short form of 0.1 survive.
    EXPECT_EQ(ToJson(FromJson<Sample>(full)), full);
}

TEST(Record, NamesTheFieldThatIsWrong) {
    // The path runs from the outermost field to the wrong one, with list positions counted from 0.
    // The last case wants deep nesting reported as an error instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"parts":[{"id":1},{"id":"2"}]})", "parts[1].id: expected a whole number"},
        {R"({"parts":[{}]})", "parts[0]: the field \"id\" is missing"},
        {R"({"counts":{"a":3000000000}})", "counts.a: the number is too large"},
        {R"({"time":"soon"})", "time: expected a time stamp"},
        {R"({"rat":1})", "unknown field \"rat\""},
        {"{\n\"rate\":", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& example : cases) {
        EXPECT_THAT([&] { FromJson<Sample>(example.first, Record::UnknownKeys::REFUSE); },
                    ThrowsMessage<RecordError>(HasSubstr(example.second)));
    }
}

}  // namespace
