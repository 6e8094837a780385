/*
 * Particles are requested by adding to a debt, owed, and made in Update, which then moves and ages
 * them and removes those whose life is over. Draw paints the rest, with size and alpha taken from
 * their age. Disabling the node drops both the particles and the debt.
 */
#include "engine/anim/Particles.h"

#include "engine/assets/Content.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Painter.h"

namespace {

// The shares of its life in which a particle fades in and out.
constexpr float FADE_IN = 0.08f;
constexpr float FADE_OUT = 0.35f;

float Within(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void Particles::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    if (std::string address; attributes.Address("sprite", address)) SetSprite(address);
    attributes("autoplay", autoplays);
    attributes("additive", isAdditive);
    attributes("burst", burst);
    attributes("rate", rate);
    attributes("life", life);
    attributes("speed", speed);
    attributes("angle", angle);
    attributes("particleSize", particleSize);
    attributes("spin", spin);
    attributes("colors", colors);
    attributes("gravity", gravity);
    attributes("drag", drag);
    attributes("endScale", endScale);
}

void Particles::SetSprite(const std::string& address) {
    sprite = Content::Instance().FindSprite(address);
}

void Particles::OnEnable() {
    if (autoplays) Play();
}

void Particles::OnDisable() {
    particles.clear();
    isEmitting = false;
    // Otherwise a burst not yet made would come out when the node is enabled again.
    owed = 0;
}

void Particles::Play() {
    isEmitting = true;
    Emit(burst);
}

// They are made in the next update, when the node's size is settled.
void Particles::Emit(int count) {
    owed += static_cast<float>(count);
}

void Particles::Update() {
    // A steady stream rests whole, its particles where they are; a burst plays out.
    const float seconds = isEmitting && rate > 0 ? Clock::AmbientDelta() : Clock::Delta();
    if (isEmitting) owed += rate * seconds;
    // The fraction stays owed for later updates. At a rate of 30 and steps of 0.016 seconds, 0.48
    // is added each time, so the third step reaches 1.44, makes one particle and keeps 0.44.
    for (; owed >= 1; --owed) {
        const Vec2 position = LocalRect().At({Within({0, 1}), Within({0, 1})});
        const Vec2 velocity = Transform::From({}, Within(angle), {1, 1}).xAxis * Within(speed);
        // Without spin the sprites stay upright.
        const float rotation = spin == Vec2() ? 0 : Within({0, 360});
        const Color tint = colors[Random::Cosmetic().Range(0, Count(colors))];
        particles.push_back({position, velocity, Within(particleSize), rotation, Within(spin), 0, Within(life), tint});
    }
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The factor stops at zero, or a long step would turn the particle round: drag 5 over 0.3
        // seconds would give -0.5.
        particle.velocity = (particle.velocity - Vec2{0, gravity * seconds}) * std::max(1 - drag * seconds, 0.0f);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removing them before Draw keeps age / life below 1 there, and takes out a life of zero
    // before it divides.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Painter& painter) {
    if (!sprite) return;
    const Transform local = painter.state.transform;
    const Vec2 shape{1, sprite->size.y / sprite->size.x};
    painter.state.isAdditive = isAdditive;
    for (const Particle& particle : particles) {
        const float t = particle.age / particle.life;
        const Vec2 extent = shape * (particle.size * Lerp(1.0f, endScale, t));
        Color tint = particle.color * GetColor();
        // The lower of the two ramps counts: a t of 0.04 and one of 0.825 both give half alpha.
        tint.a *= Clamp01(std::min(t / FADE_IN, (1 - t) / FADE_OUT));
        painter.state.transform = local * Transform::From(particle.position, particle.rotation, {1, 1});
        painter.DrawPart(*sprite, {-extent / 2, extent}, Painter::WHOLE, {tint, tint});
    }
}
