#pragma once
// On the unicorn baby: the handlers its animations call by their events.
//   afterDrum        the end of the drum animation: the playroom takes the drum back
//   UnicornIdle      plays "UnicornIdle"
//   BabyDressUpIdle  plays "BabyDressUpIdel" (the dressing scene's baby)
#include "platform/core/behaviour.h"

namespace nestling {

class UnicornExpression : public Behaviour {
public:
    void awake() override;

    void afterDrum();
    void UnicornIdle();
    void BabyDressUpIdle();

private:
    void play(const char* state);
};

}  // namespace nestling
