// Carries the precompiled header that the game's test programs share.
