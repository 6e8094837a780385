#include "matchflow/training/UIChart.h"

#include "match/record/Statistics.h"

REGISTER_NODE(UIChart);

void UIChart::Init(const GameStats& data1, const GameStats* data2) {
    const int maxScore = std::max(data1.Score(), data2 ? data2->Score() : 0);
    for (int i = 0; i < Count(values); ++i) {
        values[i]->SetText(RoundToInt(Fraction(i + 1, Count(values)) * static_cast<float>(maxScore)));
    }
    graphPlayer1.Init(&data1, maxScore);
    graphPlayer2.Init(data2, maxScore);
}
