#pragma once

#include <functional>
#include <vector>

#include "core/player/Payment.h"

struct SkinData;

/// Sells a random skin for nanofiber. One that the player has already is paid out in chips instead.
class SkinGenerator : public Lifetime {
public:
    /// Gets the skin, or null when the draw failed and cost nothing; and whether the skin is new.
    using OnDrawn = std::function<void(const SkinData*, bool)>;

    /// In nanofiber; 0 when the catalog names none.
    static int Price();
    /// The event's limited skins and every hero's first alternative one. A skin that is both is there twice.
    static std::vector<const SkinData*> Pool();

    bool CanDraw() const;
    bool IsDrawing() const { return payment.IsPending(); }
    /// Does nothing unless `CanDraw`.
    void Draw(OnDrawn onDrawn);

private:
    void PayOut(const SkinData& skin, const OnDrawn& onDrawn);
    void Grant(const SkinData& skin, const OnDrawn& onDrawn);

    Payment payment;
};
