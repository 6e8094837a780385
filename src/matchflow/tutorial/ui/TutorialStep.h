#pragma once

#include "engine/ui/Button.h"
#include "matchflow/tutorial/TutorialStepData.h"

/// The overlay of one lesson. It takes every touch: first it points at its target until that is pressed, then it shows
/// its message and stops game time, and on OK it hands the press on to the target.
class TutorialStep : public Node {
public:
    /// Without a target, the message comes at once. A variant prepares its content and then calls `Begin`.
    virtual void Init(const TutorialTarget& target) { Begin(target.node); }
    /// Takes the overlay away in whatever phase it is, and lets game time run again.
    void Cancel();

    bool IsPointing() const { return pointer.ActiveSelf(); }
    /// What the player must press next: the target, or the message's OK.
    Node& NextPress() const;

protected:
    void Begin(Node* newTarget);
    /// Moves the pointer and the hole, for a target that does not stay put.
    void Retarget(Node* newTarget) { target = newTarget; }

    /// Whether a press at this canvas point counts as one on the target.
    virtual bool IsOverHole(Vec2 point) const { return target->ContainsCanvasPoint(point); }
    /// The part of the canvas that stays lit.
    virtual Rect HoleRect() const { return target->CanvasRect(); }
    /// Hands the press that opened the message on, after OK.
    virtual void ClickTarget(Node& pressed) { pressed.SendClick(); }

    // A subclass that overrides this calls it too.
    void Update() override;

private:
    void Awake() override;
    bool OnPointerClick(const PointerEvent& event) override;

    void PlacePointer();
    void ShowMessage();
    void OnBtnOkClick();

    Node& shade = Find("shade");
    Node& hole = Find("hole");
    Node& pointer = Find("pointer");
    Node& message = Find("message");
    Button& btnOk = Find<Button>("btnOk");

    Weak<Node> target;
    /// Stops game time at its end.
    TweenChain slide;
};
