#pragma once

#include "engine/ui/Button.h"

/// The address that content/definitions/links.json gives that name; empty when the distributor has set none.
std::string OutsideLink(const std::string& name);

/// Opens the outside link named by `link` in the browser. It hides itself when that link is not set.
class LinkButton : public Button {
protected:
    void Configure(Attributes& attributes) override;
    void Awake() override;

private:
    std::string link;
};
