/*
 * Starts a game for the shop tests and gives them the steps they share: counting what the player
 * owns, setting a balance, taking prizes and restarting. Balances exist both in the game and on
 * the backend, so SetBalance changes the two together and ExpectBalancesMatchTheBackend compares
 * them. Requests are answered later, which is why the helpers settle the game before they read a
 * result.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"
#include "shell/widgets/PriceButton.h"
#include "shop/ChipsDiscount.h"
#include "shop/Shop.h"
#include "shop/wheel/Reward28Days.h"

/// A new player in the main menu at noon, with no discount running.
class ShopFixture : public testing::Test {
protected:
    // game is built before this body runs, although it is declared further down. The menu comes
    // first because the discount is timed and saved through the player's data.
    ShopFixture() {
        game.Run("menu");
        SetDiscount(false);
    }

    static void SetDiscount(bool isOn) {
        // An end two hours ahead turns the discount on, and an end at the present moment turns it
        // off. The last value marks today's roll as done, so no new one interferes.
        ChipsDiscount::Instance().Init({0, 1, UserData::Time().AddHours(isOn ? 2 : 0), UserData::Time()});
        UserData::Instance().SaveCommon();
    }

    static int CountCards() {
        int cards = 0;
        for (const Hero* hero : UserData::Instance().Heroes()) cards += hero->CardsCount();
        return cards;
    }

    static int CountGifts() {
        int gifts = 0;
        for (const auto& [gift, count] : UserData::Instance().Gifts()) gifts += count;
        return gifts;
    }

    static int CountSkins() {
        int skins = 0;
        for (const Hero* hero : UserData::Instance().Heroes()) skins += Count(hero->Skins());
        return skins;
    }

    /// Here and on the backend.
    void SetBalance(Currency::Type type, int amount) {
        UserData& user = UserData::Instance();
        // Empties the backend by the amount the game knows of, so both sides must agree
        // beforehand. Grant then adds to zero on each.
        Net::Instance().RequestSubtractCurrency(type, user.Balance(type));
        user.SetBalance(type, 0);
        user.Grant(type, amount);
        game.Settle();
    }

    /// Waits for the backend, and taps through every prize that comes up.
    void CollectPrizes() {
        // Taking one prize can bring up another after the backend answers, so the round repeats
        // until none is showing.
        do {
            game.Settle();
            game.Wait(0.5f);
            game.Until([this] { return TapPrize(); }, "the prizes to be collected");
            game.Settle();
            game.Wait(0.5f);
        } while (UI::Instance().IsShowingPrize());
    }

    void ExpectBalancesMatchTheBackend() {
        Inventory inventory;
        // The answer is written into the local inventory, which must not be read before Settle has
        // let it arrive.
        Net::Instance().RequestInventory([&](const Inventory& answer) { inventory = answer; });
        game.Settle();
        for (const char* code : {"CH", "GL", "MD"}) {
            EXPECT_EQ(UserData::Instance().Balance(Currency::GetType(code)), inventory.virtualCurrency[code]) << code;
        }
    }

    void Relaunch() { game.Run("relaunch; menu"); }
    std::string TextOf(std::string_view path) const { return game.Find<Text>(path).GetText(); }

    Playtest game;

private:
    /// True once no prize is on show.
    bool TapPrize() {
        if (!UI::Instance().IsShowingPrize()) return true;
        // Does one thing per call and returns false, so Until looks at the screen afresh before
        // the next tap.
        for (const char* button : {"/confirmBtn", "/btnClose"}) {
            const std::string path = game.TopScreen() + button;
            if (!game.CanTap(path)) continue;
            game.Tap(path);
            return false;
        }
        game.TapAt({540, 960});
        game.Wait(0.2f);
        return false;
    }
};
