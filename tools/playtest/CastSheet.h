#pragma once

class Playtest;

/// Covers the game with one page, from 1, of the whole cast in every skin. The last page may be short.
void ShowCastSheet(Playtest& test, int page, int pageCount);
