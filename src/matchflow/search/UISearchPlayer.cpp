/*
 * Fills a search card with the hero's pictures, idle animation, rank, name and level.
 */
#include "matchflow/search/UISearchPlayer.h"

#include "core/definitions/ElementData.h"
#include "core/definitions/SkinData.h"
#include "core/player/Hero.h"

REGISTER_NODE(UISearchPlayer);

void UISearchPlayer::Init(const Hero& hero) {
    background.SetSprite(hero.Element()->searchHeroBackground);
    icon.SetSprite(hero.Skin()->largeIcon);
    anim.SetData(hero.ProfileAnim());
    anim.SetSkin(hero.Skin()->id);
    anim.Play("idle", true);
    rank.SetSprite(hero.Rank().icon);
    heroName.SetText(hero.Name());
    // A hero at level 0 gets a text of its own instead of a level.
    level.SetKey(hero.Level() == 0 ? "MenuSearch.New" : "MenuSearch.Level", hero.Level());
}
