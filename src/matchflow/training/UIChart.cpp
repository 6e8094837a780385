/*
 * Fits two matches to common axes, so that equal heights mean equal scores in both graphs and
 * equal x the same second.
 */
#include "matchflow/training/UIChart.h"

#include "match/record/Statistics.h"

REGISTER_NODE(UIChart);

void UIChart::Init(const GameStats& data1, const GameStats* data2) {
    const int maxScore = std::max(data1.Score(), data2 ? data2->Score() : 0);
    // With five labels and a top score of 1000 they read 200 to 1000 in steps of 200.
    for (int i = 0; i < Count(values); ++i) {
        values[i]->SetText(RoundToInt(Fraction(i + 1, Count(values)) * static_cast<float>(maxScore)));
    }
    const int width = ChartLines::Seconds(data1, data2);
    graphPlayer1.Init(&data1, maxScore, width);
    graphPlayer2.Init(data2, maxScore, width);

    // A label that would run into the one before it on a very long chart is left out.
    float taken = origin.CanvasRect().Max().x;
    for (const auto& [label, second] : timeLabels) {
        const float x = Fraction(second, width);
        label->SetAnchors({x, 0}, {x, 0});
        label->SetActive(true);
        const Rect place = label->CanvasRect();
        label->SetActive(place.min.x > taken);
        // A label left out takes no room, so the next one is measured against the last one shown.
        if (label->ActiveSelf()) taken = place.Max().x;
    }
}
