/*
 * Turns the colliders present at a step into enter, stay and exit calls on the behaviours of their
 * objects. A step first recovers contacts of newly heard colliders, then picks the colliders worth
 * testing, and only when something changed sweeps them for pairs and merges those with the stored
 * contacts; events go out last. Contacts and pairs are keyed by their two serials, smaller first,
 * and both lists are sorted by that key, which the merge and the binary search rely on. The step
 * counter and the marks left on colliders tell what the previous step saw.
 */
#include "platform/physics/triggers.h"

#include <algorithm>
#include <iterator>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/world_shape.h"

namespace nestling {
namespace {

enum class Event { Begin, Stay, End };

// Sends one event to the behaviours on `to`'s object. Components added by a handler wait for
// the next event; none are removed before the end of the tick, so indices stay valid. Only a
// handler can stop a collider taking part: one of this step's contacts is asked again only once
// some handler has run (`handled` counts them).
void deliver(Event ev, Collider& to, Collider& other, bool present, std::size_t& handled) {
    // An end may be due because this very collider stopped taking part, so for ends it is asked
    // even before a handler has run.
    if ((!present || handled > 0) && !to.takes_part()) return;
    const Object& o = to.object();
    const std::size_t n = o.components().size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = o.components()[i]->as_behaviour();
        if (!b || !b->enabled() || b->destroy_pending()) continue;
        if (ev == Event::Stay && !b->hears_stays()) continue;
        ++handled;
        switch (ev) {
            case Event::Begin:
                b->on_trigger_enter(other);
                break;
            case Event::Stay:
                b->on_trigger_stay(other);
                break;
            case Event::End:
                b->on_trigger_exit(other);
                break;
        }
        if (!to.takes_part()) return;
    }
}

// Orders pairs by the older serial, then by the younger: (3, 9) comes before (4, 5), and (4, 5)
// before (4, 7).
bool key_less(std::uint64_t a_old, std::uint64_t a_young, std::uint64_t b_old,
              std::uint64_t b_young) {
    return a_old != b_old ? a_old < b_old : a_young < b_young;
}

}  // namespace

void Triggers::step(const std::vector<std::shared_ptr<Collider>>& present,
                    const Scene* active_scene, bool shaped) {
    // Raised first, so that in the rest of the step a mark one below steps_ means the previous
    // step.
    ++steps_;
    // Has to run before note_changes overwrites the noted shapes, and before heard_ is read below,
    // because it also refreshes that flag.
    follow_woken(present);
    const std::vector<std::shared_ptr<Collider>>& swept =
        shaped ? present : heard_and_reached(present);
    if (note_changes(swept)) {
        // Contacts just recovered by follow_woken are in this list too and go out as stays.
        for (Contact& c : contacts_) c.fresh = false;
    } else {
        find_pairs(swept);
        update_contacts(swept);
    }
    send(active_scene);
}

const std::vector<std::shared_ptr<Collider>>& Triggers::heard_and_reached(
    const std::vector<std::shared_ptr<Collider>>& present) {
    // What the heard colliders cover, per world (2D, 3D): all of them, and their triggers. A
    // deaf trigger may pair with any of them, a deaf solid only with a trigger.
    struct Cover {
        Rect box;
        bool any = false;
        void add(const Rect& r) {
            // The first box is taken as it is; joining it to the unset one could stretch the cover
            // to a place where no collider is.
            if (!any) {
                box = r;
                any = true;
                return;
            }
            const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
            const float x1 = std::max(box.x + box.w, r.x + r.w);
            const float y1 = std::max(box.y + box.h, r.y + r.h);
            box = {x0, y0, x1 - x0, y1 - y0};
        }
        // Sides compared so that a NaN touches.
        bool touches(const Rect& r) const {
            // A comparison with NaN is false, so the negated form answers true and the collider
            // goes on to the full test instead of being dropped.
            return any && !(r.x > box.x + box.w || box.x > r.x + r.w || r.y > box.y + box.h ||
                            box.y > r.y + r.h);
        }
    };
    std::size_t deaf = 0;
    for (const std::shared_ptr<Collider>& c : present) deaf += !c->heard_;
    // With no deaf collider there is nothing to leave out, so the list itself serves once the
    // shapes are built.
    if (deaf == 0) {
        for (const std::shared_ptr<Collider>& c : present) c->world_shape();
        return present;
    }
    // Indexed by is_3d(): 0 for the 2D world, 1 for the 3D one.
    Cover all[2], triggers[2];
    for (const std::shared_ptr<Collider>& c : present) {
        if (!c->heard_) continue;
        const Rect& r = c->world_shape().bounds();
        all[c->is_3d()].add(r);
        if (c->is_trigger) triggers[c->is_3d()].add(r);
    }
    swept_.clear();
    for (const std::shared_ptr<Collider>& c : present) {
        if (!c->heard_) {
            const Cover& partners = c->is_trigger ? all[c->is_3d()] : triggers[c->is_3d()];
            if (!partners.touches(c->reach())) continue;
            c->world_shape();
        }
        // Kept in the order of present, so that note_changes can compare serials place by place.
        swept_.push_back(c);
    }
    return swept_;
}

bool Triggers::note_changes(const std::vector<std::shared_ptr<Collider>>& swept) {
    // Compared before the resize, which makes the two sizes equal.
    bool same = swept.size() == last_present_.size();
    last_present_.resize(swept.size());
    for (std::size_t i = 0; i < swept.size(); ++i) {
        Collider& c = *swept[i];
        // A collider last swept in step 7 has its flag and shape compared in step 8, as 7 + 1 ==
        // 8, but in step 9 it counts as changed at once. Without the test for 0, a mark of 0 would
        // pass as "seen last step" in step 1.
        c.changed_ = c.stepped_in_ == 0 || c.stepped_in_ + 1 != steps_ ||
                     c.is_trigger != c.stepped_trigger_ || !(c.shape_ == c.stepped_shape_);
        if (c.changed_) {
            c.stepped_shape_ = c.shape_;
            c.stepped_trigger_ = c.is_trigger;
        }
        c.stepped_in_ = steps_;
        // Once false this stays false, but the loop runs on, because the marks and serials of the
        // remaining colliders must still be noted for the next step.
        same = same && !c.changed_ && last_present_[i] == c.serial_;
        last_present_[i] = c.serial_;
    }
    return same;
}

// Meaningful only before note_changes has run in this step: afterwards stepped_in_ equals steps_
// and the noted shape is no longer chosen.
const WorldShape& Triggers::last_shape(Collider& c) const {
    return c.stepped_in_ + 1 == steps_ ? c.stepped_shape_ : c.world_shape();
}

bool Triggers::last_trigger(const Collider& c) const {
    return c.stepped_in_ + 1 == steps_ ? c.stepped_trigger_ : c.is_trigger;
}

void Triggers::follow_woken(const std::vector<std::shared_ptr<Collider>>& present) {
    woken_.clear();
    for (std::uint32_t i = 0; i < present.size(); ++i) {
        const Collider& c = *present[i];
        // Here heard_ still holds the last step's value. A collider that was absent from that step
        // had no contact in it to recover.
        if (!c.heard_ && c.object().has_behaviours() && c.present_in_ + 1 == steps_)
            woken_.push_back(i);
    }
    for (std::uint32_t w : woken_) {
        const std::shared_ptr<Collider>& a = present[w];
        for (const std::shared_ptr<Collider>& b : present) {
            // Pairs with a partner heard at the last step were followed; two woken colliders
            // are one pair.
            if (b->heard_ || b->present_in_ + 1 != steps_ || b == a) continue;
            // Of two woken colliders the one with the smaller serial makes the pair: with serials
            // 3 and 8, the pass for 3 takes 8 and the pass for 8 skips 3.
            if (b->object().has_behaviours() && b->serial_ < a->serial_) continue;
            if (!last_trigger(*a) && !last_trigger(*b)) continue;
            if (a->is_3d() != b->is_3d() || &a->object() == &b->object()) continue;
            if (!last_shape(*a).overlaps(last_shape(*b))) continue;
            const bool a_older = a->serial_ < b->serial_;
            const std::shared_ptr<Collider>& o = a_older ? a : b;
            const std::shared_ptr<Collider>& y = a_older ? b : a;
            // Finds wait in next_ rather than going straight into contacts_, which must stay
            // sorted while this search runs on it. The check itself prevents a second entry under
            // the same key.
            if (!was_in_contact(o->serial_, y->serial_))
                next_.push_back({o->serial_, y->serial_, o, y, false});
        }
    }
    // Refreshed only after the loops above, which need the old values; from here on heard_
    // describes this step.
    for (const std::shared_ptr<Collider>& c : present) {
        c->heard_ = c->object().has_behaviours();
        c->present_in_ = steps_;
    }
    if (next_.empty()) return;
    std::move(next_.begin(), next_.end(), std::back_inserter(contacts_));
    next_.clear();
    // The recovered contacts were appended at the end, so key order has to be restored before the
    // next search or merge.
    std::sort(contacts_.begin(), contacts_.end(), [](const Contact& p, const Contact& q) {
        return key_less(p.older, p.younger, q.older, q.younger);
    });
}

bool Triggers::was_in_contact(std::uint64_t older, std::uint64_t younger) const {
    const auto it =
        std::lower_bound(contacts_.begin(), contacts_.end(), std::pair{older, younger},
                         [](const Contact& c, const std::pair<std::uint64_t, std::uint64_t>& k) {
                             return key_less(c.older, c.younger, k.first, k.second);
                         });
    // The search stops at the first contact not below the key, which may belong to a different
    // pair.
    return it != contacts_.end() && it->older == older && it->younger == younger;
}

// Sort and sweep along the wider axis, then the other axis's bounds, then the exact shapes.
void Triggers::find_pairs(const std::vector<std::shared_ptr<Collider>>& present) {
    proxies_.clear();
    pairs_.clear();
    float lo_x = 0, hi_x = 0, lo_y = 0, hi_y = 0;
    for (std::uint32_t i = 0; i < present.size(); ++i) {
        const Rect& r = present[i]->shape_.bounds();
        lo_x = i ? std::min(lo_x, r.x) : r.x;
        hi_x = i ? std::max(hi_x, r.x + r.w) : r.x + r.w;
        lo_y = i ? std::min(lo_y, r.y) : r.y;
        hi_y = i ? std::max(hi_y, r.y + r.h) : r.y + r.h;
    }
    // Colliders spread 40 wide and 10 high are swept along x; equal spreads go along x too.
    const bool along_x = !(hi_y - lo_y > hi_x - lo_x);
    for (std::uint32_t i = 0; i < present.size(); ++i) {
        const Collider& c = *present[i];
        const Rect& r = c.shape_.bounds();
        const float x1 = r.x + r.w, y1 = r.y + r.h;
        proxies_.push_back({along_x ? r.x : r.y, along_x ? x1 : y1, along_x ? r.y : r.x,
                            along_x ? y1 : x1, &c.object(), i, c.is_trigger, c.heard_, c.is_3d()});
    }
    std::sort(proxies_.begin(), proxies_.end(),
              [](const Proxy& p, const Proxy& q) { return p.min < q.min; });
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& p = proxies_[i];
        // Proxies are sorted by min, so once one starts past p.max the later ones do too and the
        // loop can stop. A proxy from 0 to 4 still meets one starting at 4, since touching counts,
        // but not one starting at 4.5.
        for (std::size_t j = i + 1; j < proxies_.size() && proxies_[j].min <= p.max; ++j) {
            const Proxy& q = proxies_[j];
            if (!p.trigger && !q.trigger) continue;
            if (!p.heard && !q.heard) continue;  // nobody would hear it
            if (p.in_3d != q.in_3d || p.object == q.object) continue;
            if (p.hi < q.lo || q.hi < p.lo) continue;  // apart along the other axis
            Collider& a = *present[p.index];
            Collider& b = *present[q.index];
            // Two unchanged shapes overlap exactly as they did before, so the stored contact is
            // the answer. This needs changed_ set by note_changes in this step, contacts_ not yet
            // merged, and the unfollowed pairs already recovered by follow_woken.
            const bool overlap = a.changed_ || b.changed_
                                     ? a.shape_.overlaps(b.shape_)
                                     : was_in_contact(std::min(a.serial_, b.serial_),
                                                      std::max(a.serial_, b.serial_));
            if (!overlap) continue;
            pairs_.push_back(a.serial_ < b.serial_ ? Pair{a.serial_, b.serial_, p.index, q.index}
                                                   : Pair{b.serial_, a.serial_, q.index, p.index});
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
    // With contacts (1, 2), (3, 4) and pairs (1, 2), (2, 5), the first key matches and stays, (2,
    // 5) begins, and (3, 4) is left over and ends.
    while (i < contacts_.size() || j < pairs_.size()) {
        if (j == pairs_.size() ||
            (i < contacts_.size() && key_less(contacts_[i].older, contacts_[i].younger,
                                              pairs_[j].older, pairs_[j].younger))) {
            ended_.push_back(std::move(contacts_[i++]));
        } else if (i == contacts_.size() || key_less(pairs_[j].older, pairs_[j].younger,
                                                     contacts_[i].older, contacts_[i].younger)) {
            const Pair& p = pairs_[j++];
            next_.push_back(
                {p.older, p.younger, present[p.older_index], present[p.younger_index], true});
        } else {
            contacts_[i].fresh = false;
            next_.push_back(std::move(contacts_[i++]));
            ++j;
        }
    }
    // The merge filled next_ in key order, so contacts_ is sorted again without a sort.
    contacts_.swap(next_);
    next_.clear();
}

void Triggers::send(const Scene* active_scene) {
    // A collider detached from the active scene is not unloaded by this test, so its partner still
    // hears the end.
    auto unloaded = [&](const Collider& c) {
        return c.detached_ && c.detached_from_ && c.detached_from_ != active_scene;
    };
    // The colliders of this step's contacts took part when the step began.
    std::size_t handled = 0;
    for (Contact& c : ended_) {
        if (unloaded(*c.a) || unloaded(*c.b)) continue;
        deliver(Event::End, *c.a, *c.b, false, handled);
        deliver(Event::End, *c.b, *c.a, false, handled);
    }
    for (Contact& c : contacts_) {
        if (!c.fresh) continue;
        deliver(Event::Begin, *c.a, *c.b, true, handled);
        deliver(Event::Begin, *c.b, *c.a, true, handled);
    }
    for (Contact& c : contacts_) {
        if (c.fresh) continue;
        deliver(Event::Stay, *c.a, *c.b, true, handled);
        deliver(Event::Stay, *c.b, *c.a, true, handled);
    }
    // Lets go of the references that kept the parted colliders alive while their events were sent.
    ended_.clear();
}

}  // namespace nestling
