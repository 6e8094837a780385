/*
 * A clear that is both shows "ultimate" first, then "total".
 */
#include "matchflow/game/UIMatchExtra.h"

REGISTER_NODE(UIMatchExtra);

void UIMatchExtra::Show(bool isUltimate, bool isTotal) {
    Restart();
    if (isUltimate) Queue("ultimate", "UIMatchExtra.Ultimate");
    if (isTotal) Queue("total", "UIMatchExtra.Total");
}
