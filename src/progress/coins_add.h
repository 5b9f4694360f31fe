#pragma once
// The +40 coin button of the scene content.
#include "platform/core/behaviour.h"

namespace nestling {

class CoinsAdd : public Behaviour {
public:
    static constexpr int kCoins = 40;

    // Bound to the button.
    void CoinsAddUp();
};

}  // namespace nestling
