#pragma once
// A sticker bin ("Delete1" to "Delete5"): a sticker (a collider tagged "Stickers") dropped on it
// goes; stamps carry no tag and stay.
#include "platform/core/behaviour.h"

namespace nestling {

class DeleteStickers : public Behaviour {
public:
    void on_trigger_enter(Collider& other) override;
};

}  // namespace nestling
