#pragma once

#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/Playtest.h"

/// A game about to log in for the first time, with a side door to what its backend stores.
class FreshAccountTest : public testing::Test, protected Playtest {
protected:
    static UserData& User() { return UserData::Instance(); }
    static Hero& GetHero(std::string_view id) { return *User().FindHero(id); }

    static std::vector<std::string> HandIds() {
        std::vector<std::string> ids;
        for (const Hero* hero : User().Hand()) ids.push_back(hero->Id());
        return ids;
    }

    void AwaitLogin() {
        Until([] { return Net::Instance().IsLoggedIn(); }, "the login");
        // With only an in-match step left, neither the tutorial nor the start-up popups cover the menu.
        for (const TutorialStepData& step : Tutorial::Instance().Steps()) {
            if (step.type != Tutorial::StepType::SKILL) Tutorial::Instance().MarkDone({step.type});
        }
        Wait(0.1f);
        Settle();
    }

    void LogInAgain() {
        Settle();
        Relaunch();
        AwaitLogin();
    }

    /// Also proves that the login stands still behind it, and that only one opens.
    void ExpectRetryPopup() {
        UntilScreen("FramePopup");
        Wait(0.5f);
        EXPECT_FALSE(Net::Instance().IsLoggedIn());
        EXPECT_EQ(std::ranges::count(Stack(), "FramePopup"), 1);
    }

    void PressOk() { Tap("FramePopup/btnOk"); }
    size_t SentCount(const std::string& operation) { return Network().Sent(operation).size(); }
    BackendClient& Backend() { return GetGame().GetPlatform().backend; }

    std::string Stored(const std::string& key) {
        BackendData stored;
        Backend().GetUserData([&](const BackendData& data) { stored = data; });
        Settle();
        return stored[key];
    }

    void Store(const std::string& key, const std::string& json) {
        Backend().UpdateUserData({{key, json}});
        Settle();
    }

    void StoreCommon(const std::function<void(CommonSaveData&)>& change) {
        auto common = FromJson<CommonSaveData>(Stored("common"));
        change(common);
        Store("common", ToJson(common));
    }
};

/// The same, logged in.
class AccountTest : public FreshAccountTest {
protected:
    AccountTest() { AwaitLogin(); }
};
