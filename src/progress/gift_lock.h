#pragma once
// Gift locks: an overlay on an item button that opens on start only when its gift flag is saved
// as 1. Opening enables the item's button, saves the overlay's own name as 1 and removes the
// overlay. Nothing in the game sets the flags, so gift items stay locked.
#include "platform/core/behaviour.h"

namespace nestling {

class GiftLock : public Behaviour {
public:
    void start() override;

protected:
    explicit GiftLock(const char* flag) : flag_(flag) {}

private:
    const char* flag_;
};

class Crib2Gift : public GiftLock {
public:
    Crib2Gift();
};

class ToyGift : public GiftLock {
public:
    ToyGift();
};

class BagGift : public GiftLock {
public:
    BagGift();
};

}  // namespace nestling
