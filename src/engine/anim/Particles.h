#pragma once

#include "engine/scene/Node.h"

/// Emits sprites from random points of its rectangle. Unless `autoplay` is off, it plays whenever it becomes active.
class Particles : public Node {
public:
    /// Emits the burst, and then `rate` a second until stopped.
    void Play();
    /// Those in flight live on.
    void Stop() { isEmitting = false; }
    void Emit(int count);
    void SetSprite(const std::string& address);

protected:
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
        Color color;
    };

    const Sprite* sprite = nullptr;
    bool autoplays = true;
    bool isAdditive = false;
    int burst = 0;
    float rate = 0;
    // Each particle draws its own from these ranges.
    Vec2 life{1, 1};
    Vec2 speed{100, 300};
    Vec2 angle{0, 360};
    Vec2 particleSize{32, 32};
    Vec2 spin;
    std::vector<Color> colors{Color()};
    float gravity = 0;
    float drag = 0;
    float endScale = 1;

    std::vector<Particle> particles;
    bool isEmitting = false;
    float owed = 0;
};
