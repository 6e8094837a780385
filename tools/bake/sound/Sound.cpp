/*
 * Turns sound recipes into Ogg clips. QueueSound reads the recipe files and queues a task for each
 * clip; the task renders the recipe, brings it to its length and level, encodes it and checks the
 * decoded result. The task's key leaves out the recipe's place, so moving a recipe within its file
 * does not change the key.
 */
#include "bake/sound/Sound.h"

#include <cmath>

#include "bake/Pipeline.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Studio.h"

namespace bake {
namespace {

/// Change it with the way clips are made, so that the cache forgets the old ones.
constexpr const char* VERSION = "sound 1";
constexpr float SILENCE = 0.002f;
constexpr float CLIPPING = 0.99f;

Waveform Render(const Recipe& recipe, const Studio& studio) {
    if (recipe.kind == Recipe::Kind::SCORE) return studio.Perform(recipe.body);
    Waveform mix;
    for (const std::string& layer : Split(recipe.body, "\n")) mix.Mix(studio.Synthesise(layer));
    return mix;
}

/// Gives the sound its final length and level.
void Master(Waveform& sound, const Recipe& recipe) {
    if (sound.Peak() < SILENCE) throw std::runtime_error("the clip is silent");
    if (recipe.loopSeconds > 0) {
        sound.FoldIntoLoop(recipe.loopSeconds);
    } else {
        sound.TrimTail();
    }
    // The peak is measured after folding or trimming, which can change it. -6 dB is about 0.501,
    // so a peak of 0.25 is amplified by about 2.
    sound.Amplify(static_cast<float>(std::pow(10, recipe.peakDecibels / 20)) / sound.Peak());
}

Asset MakeClip(const std::string& address, const Recipe& recipe) {
    const Studio studio;
    Waveform sound = Render(recipe, studio);
    Master(sound, recipe);
    std::string ogg = studio.Encode(sound);

    // Encoding moves the peaks, so what counts is what the player will hear.
    const Waveform heard = studio.Decode(ogg);
    if (heard.Loudness() < SILENCE) throw std::runtime_error("the clip is silent");
    if (heard.Peak() > CLIPPING) throw std::runtime_error("the clip is too loud and clips");
    return {address, Json{{"type", "sound"}, {"seconds", heard.Seconds()}}, ".ogg", std::move(ogg)};
}

void QueueClip(Pipeline& pipeline, const std::string& address, const Recipe& recipe) {
    const Json inputs = {VERSION, address, recipe.body, recipe.peakDecibels, recipe.loopSeconds};
    // The task keeps its own copies of address and recipe, but holds the pipeline by reference, so
    // the pipeline must outlive it.
    pipeline.Queue(recipe.place, [&pipeline, address, recipe, key = inputs.dump()] {
        pipeline.Produce(key, [&] { return Assets{MakeClip(address, recipe)}; });
    });
}

}  // namespace

void QueueSound(Pipeline& pipeline) {
    const fs::path root = pipeline.Source() / "sound";
    for (const char* extension : {".abc", ".sox"}) {
        for (const fs::path& file : ListFiles(root, extension)) {
            // Drops the file's own name: a clip's address is the folder and the recipe's name.
            const fs::path folder = fs::path(AddressOf(file, root)).parent_path();
            try {
                for (const Recipe& recipe : ReadRecipes(SourceFile(file))) {
                    QueueClip(pipeline, folder / recipe.name, recipe);
                }
            } catch (const ContentError& error) {
                // Thrown from a task instead of here, so that the remaining files are still
                // queued.
                pipeline.Queue(file, [error] { throw error; });
            }
        }
    }
}

}  // namespace bake
