/*
 * Fills the bar by count's share of goal and writes both numbers unchanged, such as "3/10".
 */
#include "shell/widgets/ProgressBar.h"

REGISTER_NODE(ProgressBar);

void ProgressBar::SetCount(int count, int goal) {
    SetValue(Fraction(count, goal));
    caption.SetText(Format("{}/{}", count, goal));
}
