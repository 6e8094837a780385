#pragma once

#include <string>

#include "engine/base/Routine.h"

/// Adds a whole layout to the scene beside the UI root, and takes it away again.
namespace SceneLoader {

/// Adds the layout of that name on the next frame.
Routine LoadSceneAsyncAdditive(std::string sceneName);
/// Ends any match first, since the layout may be showing it.
void UnloadSceneAsync(const std::string& sceneName);

}  // namespace SceneLoader
