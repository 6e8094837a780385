/*
 * Adds a layout under the scene root with its name as node id, by which it is later found and
 * destroyed.
 */
#include "shell/SceneLoader.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "match/GamePlay.h"

// By value, because the caller's string may be gone when the routine resumes.
Routine SceneLoader::LoadSceneAsyncAdditive(std::string sceneName) {
    co_await NextFrame();
    Scene::Instance().Root().Add(sceneName).SetNodeId(sceneName);
}

void SceneLoader::UnloadSceneAsync(const std::string& sceneName) {
    if (GamePlay::Exists()) GamePlay::Instance().Exit();
    if (Node* scene = Scene::Instance().Root().TryFind(sceneName)) scene->Destroy();
}
