/*
 * Feeds SkeletonData::Parse a table of malformed records and checks that each ends in a
 * RecordError whose text holds the expected words.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/anim/SkeletonData.h"

namespace {

using SkeletonDataTest = EngineFixture;

// What does not fit is refused with the field named; a rig of null as well, whose missing bounds were read past their
// end.
TEST_F(SkeletonDataTest, RefusesWhatDoesNotFitWithTheFieldNamed) {
    // Apart from the field under test, a record is kept well formed, because an earlier fault
    // would be reported in its place. The slot that names bone 0 has the right types throughout;
    // it is refused because the rig has no bones for the index to reach.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"null", "expected bounds of four numbers"},
        {R"({"bounds":[0,0,1]})", "expected bounds of four numbers"},
        {R"({"bounds":[0,0,1,1],"bones":[{"x":"1"}]})", "bones[0].x: expected a number"},
        {R"({"bounds":[0,0,1,1],"bones":[{"parent":0.5}]})", "bones[0].parent: expected a whole number"},
        {R"({"bounds":[0,0,1,1],"slots":[{"additive":1}]})", "slots[0].additive: expected true or false"},
        {R"({"bounds":[0,0,1,1],"skins":{"base":[{"rect":[0,0,1,1]}]}})", "skins.base[0]: expected a rect"},
        {R"({"bounds":[0,0,1,1],"animations":{"a":{"tracks":[{"property":"x","keys":""}]}}})",
         "animations.a.tracks[0]: malformed track"},
        {R"({"bounds":[0,0,1,1],"slots":[{"bone":0}],"skins":{"base":[{"rect":[0,0,1,1],"uv":[0,0,1,1]}]}})",
         "a bone or slot that does not exist"},
        {R"({"bounds":[0,0,1,1],)", ""},
    };
    for (const auto& [json, message] : cases) {
        // Reached only when Parse returns. ADD_FAILURE does not leave the test, so the remaining
        // cases still run.
        try {
            SkeletonData::Parse("rig", json);
            ADD_FAILURE() << json;
        } catch (const RecordError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(message)) << json;
        }
    }
}

}  // namespace
