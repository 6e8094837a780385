#pragma once

#include "engine/ui/Button.h"
#include "matchflow/tutorial/TutorialStepData.h"

/// The overlay of one lesson. It takes every touch: first it shows its message and stops game time; on OK it points at
/// its target, if it has one, and hands the press on to it. In a duel the time stands still until that press.
class TutorialStep : public Node {
public:
    /// A variant prepares its content and then calls `Begin`.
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
    /// Ends the lesson, and passes the press on to the target.
    void Finish();

    Node& shade = Find("shade");
    Node& hole = Find("hole");
    Node& pointer = Find("pointer");
    Node& message = Find("message");
    Button& btnOk = Find<Button>("btnOk");

    Weak<Node> target;
    /// Shown over a duel, which it holds from the start.
    bool holdsMatch = false;
    /// Stops game time at its end.
    TweenChain slide;
};
