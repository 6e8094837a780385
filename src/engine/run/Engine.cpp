#include "engine/run/Engine.h"

#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Video.h"
#include "engine/ui/Containers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldView.h"

// Registered here and not beside each class, so that the linker keeps those that only layouts name.
REGISTER_NODE(Node);
REGISTER_NODE(Row);
REGISTER_NODE(Column);
REGISTER_NODE(Grid);
REGISTER_NODE(Image);
REGISTER_NODE(Text);
REGISTER_NODE(Button);
REGISTER_NODE(Toggle);
REGISTER_NODE(ToggleGroup);
REGISTER_NODE(Slider);
REGISTER_NODE(ScrollView);
REGISTER_NODE(TextInput);
REGISTER_NODE(WorldView);
REGISTER_NODE(Skeleton);
REGISTER_NODE(Particles);
REGISTER_NODE(Video);

namespace {

/// The glyphs that the last run's first frame drew, in the data folder.
constexpr std::string_view GLYPH_CACHE = "glyphs";

}  // namespace

Engine::Engine(Options options)
    : application(std::move(options.application)),
      random(options.seed),
      content(std::move(options.content)),
      fonts({.glyphCache = Application::DataFolder().empty() ? "" : Application::DataFolder() / GLYPH_CACHE}) {
    // The baker packs the folder's files into one, which a start reads at once.
    const std::filesystem::path pack = content.DataFolder() / "layouts.pack";
    if (std::error_code error; std::filesystem::exists(pack, error)) {
        layouts.LoadPack(pack, "layouts");
    } else {
        layouts.LoadFolder(content.DataFolder() / "layouts");
    }
}

void Engine::Step(double realSeconds, const Action& deliver) {
    clock.BeginFrame(realSeconds);
    // What arrives comes first, so that nothing asked for in this frame can be answered in it.
    content.Pump();
    Run(deliver);
    input.Dispatch();
    scheduler.UpdateServices();
    scene.UpdateNodes();
    scheduler.AdvanceRoutines();
    tweens.Advance();
    scene.FinishFrame();
}

const DrawList& Engine::Draw() {
    fonts.BeginFrame(scene.CanvasToWindow().xAxis.x);
    drawList.Clear();
    Painter painter(drawList);
    scene.Draw(painter);
    return drawList;
}
