#include "platform/physics/triggers.h"

#include <algorithm>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace nestling {
namespace {

enum class Event { Begin, Stay, End };

// Sends one event to the behaviours on `to`'s object. Components added by a handler wait for
// the next event; none are removed before the end of the tick, so indices stay valid.
void deliver(Event ev, Collider& to, Collider& other) {
    const Object& o = to.object();
    const std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!to.takes_part()) return;
        const std::shared_ptr<Component> c = o.components()[i];
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->enabled() || b->destroy_pending()) continue;
        switch (ev) {
            case Event::Begin: b->on_trigger_enter(other); break;
            case Event::Stay: b->on_trigger_stay(other); break;
            case Event::End: b->on_trigger_exit(other); break;
        }
    }
}

bool key_less(std::uint64_t a_old, std::uint64_t a_young, std::uint64_t b_old,
              std::uint64_t b_young) {
    return a_old != b_old ? a_old < b_old : a_young < b_young;
}

}  // namespace

void Triggers::step(const std::vector<std::shared_ptr<Collider>>& present,
                    const Scene* active_scene) {
    find_pairs(present);
    update_contacts(present);
    send(active_scene);
}

// Sort and sweep on x, then the y bounds, then the exact shapes.
void Triggers::find_pairs(const std::vector<std::shared_ptr<Collider>>& present) {
    proxies_.clear();
    pairs_.clear();
    for (std::uint32_t i = 0; i < present.size(); ++i) {
        const Rect& r = present[i]->shape_.bounds();
        proxies_.push_back({r.x, r.x + r.w, i});
    }
    std::sort(proxies_.begin(), proxies_.end(),
              [](const Proxy& p, const Proxy& q) { return p.min_x < q.min_x; });
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        Collider& a = *present[proxies_[i].index];
        const Rect& ra = a.shape_.bounds();
        for (std::size_t j = i + 1; j < proxies_.size() && proxies_[j].min_x <= proxies_[i].max_x;
             ++j) {
            Collider& b = *present[proxies_[j].index];
            if (!a.is_trigger && !b.is_trigger) continue;
            if (a.is_3d() != b.is_3d() || &a.object() == &b.object()) continue;
            const Rect& rb = b.shape_.bounds();
            if (ra.y + ra.h < rb.y || rb.y + rb.h < ra.y) continue;
            if (!a.shape_.overlaps(b.shape_)) continue;
            const bool a_older = a.serial_ < b.serial_;
            const std::uint32_t ia = proxies_[i].index, ib = proxies_[j].index;
            pairs_.push_back(a_older ? Pair{a.serial_, b.serial_, ia, ib}
                                     : Pair{b.serial_, a.serial_, ib, ia});
        }
    }
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& p, const Pair& q) {
        return key_less(p.older, p.younger, q.older, q.younger);
    });
}

// Merges this step's pairs with the previous contacts; both lists are in key order.
void Triggers::update_contacts(const std::vector<std::shared_ptr<Collider>>& present) {
    next_.clear();
    ended_.clear();
    std::size_t i = 0, j = 0;
    while (i < contacts_.size() || j < pairs_.size()) {
        if (j == pairs_.size() ||
            (i < contacts_.size() && key_less(contacts_[i].older, contacts_[i].younger,
                                              pairs_[j].older, pairs_[j].younger))) {
            ended_.push_back(std::move(contacts_[i++]));
        } else if (i == contacts_.size() ||
                   key_less(pairs_[j].older, pairs_[j].younger, contacts_[i].older,
                            contacts_[i].younger)) {
            const Pair& p = pairs_[j++];
            next_.push_back({p.older, p.younger, present[p.older_index],
                             present[p.younger_index], true});
        } else {
            contacts_[i].fresh = false;
            next_.push_back(std::move(contacts_[i++]));
            ++j;
        }
    }
    contacts_.swap(next_);
    next_.clear();
}

void Triggers::send(const Scene* active_scene) {
    auto unloaded = [&](const Collider& c) {
        return c.detached_ && c.detached_from_ && c.detached_from_ != active_scene;
    };
    for (Contact& c : ended_) {
        if (unloaded(*c.a) || unloaded(*c.b)) continue;
        deliver(Event::End, *c.a, *c.b);
        deliver(Event::End, *c.b, *c.a);
    }
    for (Contact& c : contacts_) {
        if (!c.fresh) continue;
        deliver(Event::Begin, *c.a, *c.b);
        deliver(Event::Begin, *c.b, *c.a);
    }
    for (Contact& c : contacts_) {
        if (c.fresh) continue;
        deliver(Event::Stay, *c.a, *c.b);
        deliver(Event::Stay, *c.b, *c.a);
    }
    ended_.clear();
}

}  // namespace nestling
