/*
 * Fills one side's block of figures and turns its toggles into the set of lines that the graph
 * draws. A toggle's place in the list is its series number, for the colour and for the set alike.
 * Single toggles and toggleAll both end in ApplyToggles, which reads all the toggles afresh.
 */
#include "matchflow/training/UIChartData.h"

#include "core/definitions/HeroData.h"
#include "match/record/Statistics.h"
#include "matchflow/training/RecordedMatch.h"

REGISTER_NODE(UIChartData);

void UIChartData::Awake() {
    toggleAll.onValueChange.Subscribe([this](bool isOn) { SetAll(isOn); });
    for (UIToggle* toggle : toggles) toggle->onValueChange.Subscribe([this] { ApplyToggles(); });
}

void UIChartData::Init(const GameStats* data, UIChartGraph& ownGraph) {
    SetActive(data != nullptr);
    if (!data) return;

    // Must be set before SetAll below, which reaches the graph through ApplyToggles.
    graph = &ownGraph;
    caption.SetText(data->Code());
    player.SetActive(false);
    score.SetKey("FrameCharts.Score", data->Score());
    // The fraction is cut, not rounded: 0.876 gives 87.
    accuracy.SetKey("FrameCharts.Accuracy", TruncateToInt(data->accuracy * 100));
    ShowHeroes(*data);
    for (int series = 0; series < Count(toggles); ++series) {
        toggles[series]->Find("caption").SetColor(graph->ColorOf(series));
    }
    SetAll(true);
}

void UIChartData::SetPlayer(const std::string& captionKey, const std::string& name) {
    caption.SetKey(captionKey);
    player.SetActive(true);
    playerName.SetLiteral(name);
}

void UIChartData::ShowHeroes(const GameStats& data) {
    for (int i = 0; ChartLines::HERO_1 + i < Count(toggles); ++i) {
        UIToggle& toggle = *toggles[ChartLines::HERO_1 + i];
        toggle.SetActive(i < Count(data.heroes));
        if (!toggle.ActiveSelf()) continue;

        const std::string& id = data.heroes[i].id;
        const HeroData* hero = FindRecordedHero(id);
        // Without snapshots there is no last one to read, so the count is 0.
        const int skills = data.snapshots->empty() ? 0 : SkillsUsed(data.snapshots->back(), i);
        toggle.SetCaption(Format("- {} ({})", hero ? hero->heroName : id, skills));
    }
}

void UIChartData::SetAll(bool isOn) {
    // Hidden toggles are switched too, so a match with few heroes can still have the full set on.
    for (UIToggle* toggle : toggles) toggle->SetOnWithoutNotify(isOn);
    ApplyToggles();
}

void UIChartData::ApplyToggles() {
    UIChartGraph::SeriesSet shown;
    for (int series = 0; series < Count(toggles); ++series) shown[series] = toggles[series]->IsOn();
    // A notification here would call SetAll, and switching one line off would take all the others
    // with it.
    toggleAll.SetOnWithoutNotify(shown.all());
    graph->ShowLines(shown);
}
