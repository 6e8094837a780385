#pragma once

#include <optional>
#include <string>

#include "story/dialogs/DialogData.h"

class Dialog;
class Hero;

/// The player's pool of replies: what spends it, and what chips buy for it. Every change is sent to the backend.
namespace Replies {

/// Whether the player has every gift that the answer costs, in full.
bool CanPayGifts(const Dialog& dialog, const DialogData::Response& response);
/// Moves `dialog`, which is the hero's, on by that answer and pays for it. A last answer unlocks the scene.
/// The caller has checked the gifts, and that a reply is left.
void Answer(Hero& hero, Dialog& dialog, const DialogData::Response& response);

/// The replies that can be spent, out of the pool's size: "1/2". Gifted replies may pass that size, and then the count
/// stands alone: "6".
std::string CounterText();

bool CanFill();
int FillPrice();
/// Tops the pool up to its size. Replies beyond that are kept.
void Fill();

bool CanEnlarge();
/// The last price once the pool is at its largest; nothing when the title data sells no enlargement.
std::optional<int> EnlargePrice();
/// Makes room for one more reply, and fills the pool.
void Enlarge();

}  // namespace Replies
