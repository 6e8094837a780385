/*
 * Looks up a named address in the link definitions and opens it in the browser on a tap.
 */
#include "shell/controls/LinkButton.h"

#include <map>

#include "core/definitions/loading/DefinitionFile.h"
#include "core/services/SfxPlayer.h"
#include "engine/run/Application.h"

REGISTER_NODE(LinkButton);

std::string OutsideLink(const std::string& name) {
    // `operator[]` gives an empty string for a missing name, and `Awake` then hides the button.
    return ReadDefinition<std::map<std::string, std::string>>("links")[name];
}

void LinkButton::Configure(Attributes& attributes) {
    Button::Configure(attributes);
    attributes("link", link);
}

void LinkButton::Awake() {
    const std::string url = OutsideLink(link);
    SetActive(!url.empty());
    OnClick([url] {
        Application::OpenUrl(url);
        SfxPlayer::Instance().PlayClick();
    });
}
