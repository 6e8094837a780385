#pragma once

#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetsHandler.h"

struct HeroData;
struct SkinData;

/// One hero standing in the arena: breathing, attacking, striking a skill's pose, and being hit. Its origin is between
/// the hero's feet; a negative x scale makes the hero face the other way. The match reaches it through `Hero`.
class HeroAvatar : public Node {
public:
    void Init(const HeroData& data, const SkinData& skin);
    /// Never cuts an ability short.
    void PlayMove();
    void PlayAbility();
    void LoadEnemyEffect(const std::string& data, const std::string& skinId);
    void PlayEnemyEffect();
    /// Releases everything loaded for the hero.
    void Clear();

private:
    void Perform(const char* animation, const std::vector<std::string>& sounds);

    Skeleton& skeleton = Find<Skeleton>("skeleton");
    Skeleton& enemyEffect = Find<Skeleton>("enemyEffect");
    AssetsHandler assets;
    std::vector<std::string> moveSounds;
    std::vector<std::string> abilitySounds;
};
