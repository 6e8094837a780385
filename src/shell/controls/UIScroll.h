#pragma once

#include "engine/ui/ScrollView.h"

/// A vertical scroll view with a position indicator, which shows during a drag and then fades.
class UIScroll : public ScrollView {
public:
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

protected:
    void Configure(Attributes& attributes) override;
    void Awake() override;
    void Start() override { FadeIndicator(); }
    void Update() override;

private:
    void ShowIndicator();
    void FadeIndicator();

    Node* indicator = nullptr;
    float fadeDuration = 0.3f;
    float fadeDelay = 0.8f;
};
