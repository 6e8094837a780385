#pragma once

#include <string>

/// Opens one of the shell's popups that no tap of a fresh player reaches. An unknown name throws, listing the known.
void OpenPopup(const std::string& name);
