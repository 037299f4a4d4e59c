#pragma once

#include "display/gui/shop/BaseLine.h"
#include "utils/SheepId.h"

class SheepLineSlot;

/// The shop's line of characters. Choosing one brings the item lines to what it wears.
class SheepLine final : public BaseLine {
public:
    static SheepLine* create();
    SheepLine();

    void setSlot(int index, bool instant) override;

    /// Null for a character that cannot be chosen.
    [[nodiscard]] SheepLineSlot* getSheep(SheepId id) const;
    [[nodiscard]] std::vector<SheepLineSlot*> getAllSheep() const;
};
