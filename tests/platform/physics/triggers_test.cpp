/*
 * Checks which trigger events a tick delivers, to whom and in what order, by placing boxes that
 * write what they hear into one shared log. A test changes positions, switches or lifetimes, runs
 * a tick and compares the whole log, so an extra, missing or reordered event fails it. Within a
 * tick the ends come first, then the begins, then the stays, and in each pair the older collider
 * hears first. Later tests cover handlers that destroy things while events are going out, the z
 * extent of 3D boxes, and scenes that load and unload.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "trigger_log.h"

namespace nestling {
namespace {

using testing::EventLog;
using testing::TriggerLog;

class Triggers2D : public ::testing::Test {
protected:
    // A unit box with a logging behaviour, on a persistent (live) object.
    Object& box(const std::string& name, Vec2 at, bool trigger = true) {
        Object& o = e.create_persistent(name);
        o.transform.set_position({at.x, at.y, 0.0f});
        o.add<BoxCollider2D>(Vec2{1.0f, 1.0f}).is_trigger = trigger;
        o.add<TriggerLog>(log);
        return o;
    }
    // The events of one tick.
    EventLog tick() {
        // Clearing first means the result holds this tick's events alone, so a test may also drop
        // the result to step past events it does not care about.
        log.clear();
        e.tick();
        return log;
    }

    Engine e;
    EventLog log;
};

TEST_F(Triggers2D, BeginsWhenSwitchedOnOverAnotherThenStaysWithoutBeginningAgain) {
    box("a", {0, 0});
    Object& b = box("b", {0.5f, 0});
    // Switched off before the first tick, b has not yet met a, so the contact can begin only when
    // the collider comes on.
    b.get<Collider>()->set_enabled(false);
    EXPECT_EQ(tick(), EventLog{});

    b.get<Collider>()->set_enabled(true);
    EXPECT_EQ(tick(), (EventLog{"a enter b", "b enter a"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tick(), (EventLog{"a stay b", "b stay a"}));

    // Moving within the contact is no new begin.
    b.transform.set_position({-0.5f, 0.2f, 0});
    // The box jumped from a's right side to its left, but it overlaps at both ticks; only where it
    // stands at the tick counts.
    EXPECT_EQ(tick(), (EventLog{"a stay b", "b stay a"}));

    // Off and on again is a new contact.
    b.transform.set_position({3, 0, 0});
    EXPECT_EQ(tick(), (EventLog{"a exit b", "b exit a"}));
    b.transform.set_position({0.5f, 0, 0});
    EXPECT_EQ(tick(), (EventLog{"a enter b", "b enter a"}));
}

TEST_F(Triggers2D, ActivatingAnObjectOverAnotherBegins) {
    box("a", {0, 0});
    Object& b = box("b", {0.5f, 0});
    // Here the collider itself stays enabled; the inactive object alone keeps it out of contacts.
    b.set_active(false);
    EXPECT_EQ(tick(), EventLog{});
    b.set_active(true);
    EXPECT_EQ(tick(), (EventLog{"a enter b", "b enter a"}));
}

TEST_F(Triggers2D, OnlyPairsWithATriggerOnDifferentObjectsReport) {
    box("solid1", {0, 0}, false);
    box("solid2", {0.5f, 0}, false);
    Object& both = box("both", {5, 0});
    both.add<BoxCollider2D>(Vec2{1, 1});  // a second, solid collider on the same object
    EXPECT_EQ(tick(), EventLog{});

    // One trigger in a pair is enough, and the solid side hears the event as well. The two solids
    // still overlap each other without a word.
    box("sensor", {0.2f, 0.3f});
    EXPECT_EQ(tick(), (EventLog{"solid1 enter sensor", "sensor enter solid1", "solid2 enter sensor",
                                "sensor enter solid2"}));
}

TEST_F(Triggers2D, StillPairsKeepTheirAnswerUntilOneOfThemChanges) {
    Object& a = box("a", {0, 0}, false);
    Object& b = box("b", {0.5f, 0}, false);
    // The box c spans x 0.7 to 1.7, so it overlaps b, which ends at 1, but not a, which ends at
    // 0.5. The pair a and b overlaps too but is silent while both are solid.
    box("c", {1.2f, 0.8f});
    EXPECT_EQ(tick(), (EventLog{"b enter c", "c enter b"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tick(), (EventLog{"b stay c", "c stay b"}));

    // Neither moves, yet the pair now has a trigger.
    a.get<Collider>()->is_trigger = true;
    EXPECT_EQ(tick(), (EventLog{"a enter b", "b enter a", "b stay c", "c stay b"}));
    // Back to two solids, the pair ends although the boxes still overlap. An answer kept for still
    // pairs must therefore be dropped when is_trigger changes, not only on a move.
    a.get<Collider>()->is_trigger = false;
    EXPECT_EQ(tick(), (EventLog{"a exit b", "b exit a", "b stay c", "c stay b"}));

    // One moves: its pairs are tested again, the still pair keeps staying.
    Object& d = box("d", {5, 0});
    tick();
    // Now d spans x 0.7 to 1.7 and y -0.4 to 0.6, which meets b and c but not a.
    d.transform.set_position({1.2f, 0.1f, 0});
    EXPECT_EQ(tick(), (EventLog{"b enter d", "d enter b", "c enter d", "d enter c", "b stay c",
                                "c stay b"}));
    b.transform.set_position({0.5f, -3.0f, 0});
    EXPECT_EQ(tick(),
              (EventLog{"b exit c", "c exit b", "b exit d", "d exit b", "c stay d", "d stay c"}));
}

TEST_F(Triggers2D, AnObjectGivenItsFirstBehaviourOverAnotherHearsTheContactGoOn) {
    // Touching boxes without behaviours: nobody hears them, yet their contact goes on.
    auto bare = [&](const std::string& name, Vec2 at) -> Object& {
        Object& o = e.create_persistent(name);
        o.transform.set_position({at.x, at.y, 0.0f});
        o.add<BoxCollider2D>(Vec2{1.0f, 1.0f}).is_trigger = true;
        return o;
    };
    Object& a = bare("a", {0, 0});
    Object& b = bare("b", {0.5f, 0});
    Object& c = bare("c", {0.25f, 0.5f});
    EXPECT_EQ(tick(), EventLog{});
    // The contacts were already under way in the last tick, so the new listeners hear a stay and
    // no enter. The box b still has no behaviour, so no line starts with its name.
    a.add<TriggerLog>(log);
    c.add<TriggerLog>(log);
    EXPECT_EQ(tick(), (EventLog{"a stay b", "a stay c", "c stay a", "c stay b"}));
    b.transform.set_position({3, 0, 0});
    EXPECT_EQ(tick(), (EventLog{"a exit b", "c exit b", "a stay c", "c stay a"}));
}

TEST_F(Triggers2D, ADeafColliderCarriedToOneThatHearsMeetsItOnTheTickItArrives) {
    // A patch without behaviours on a turned carrier: only its corner can reach the tool.
    Object& carrier = e.create_persistent("carrier");
    carrier.transform.set_rotation(45);
    Object& patch = e.create_persistent("patch");
    patch.set_parent(&carrier, false);
    auto& patch_box = patch.add<BoxCollider2D>(Vec2{1, 1});
    patch_box.is_trigger = true;
    Object& tool = box("tool", {0, 0}, false);
    // Only the carrier is moved from here on. The patch's own local transform never changes, so
    // its new place has to be noticed through the parent.
    carrier.transform.set_position({5, 0, 0});
    EXPECT_EQ(tick(), EventLog{});
    carrier.transform.set_position({1.22f, 0, 0});  // the corner 0.013 short of the tool
    EXPECT_EQ(tick(), EventLog{});
    // The turned unit box reaches 0.707 from its centre: 1.2 - 0.707 = 0.493 lies inside the
    // tool's edge at 0.5, while 1.22 - 0.707 = 0.513 did not.
    carrier.transform.set_position({1.2f, 0, 0});  // the corner 0.007 into it
    EXPECT_EQ(tick(), (EventLog{"tool enter patch"}));
    EXPECT_EQ(tick(), (EventLog{"tool stay patch"}));
    carrier.transform.set_position({3, 0, 0});
    EXPECT_EQ(tick(), (EventLog{"tool exit patch"}));

    // Two solids never pair; a deaf solid pairs with a heard trigger.
    patch_box.is_trigger = false;
    carrier.transform.set_position({0.5f, 0, 0});
    EXPECT_EQ(tick(), EventLog{});
    // Neither box moves here; the flag alone turns the overlap into a contact.
    tool.get<Collider>()->is_trigger = true;
    EXPECT_EQ(tick(), (EventLog{"tool enter patch"}));
}

TEST_F(Triggers2D, ATallColumnMeetsOnlyItsNeighbours) {
    // Far taller than wide: the sweep runs along y and must still test x.
    for (int i = 0; i < 6; ++i) box("row" + std::to_string(i), {0, 0.9f * static_cast<float>(i)});
    box("aside", {1.5f, 0.9f});
    EXPECT_EQ(tick(),
              (EventLog{"row0 enter row1", "row1 enter row0", "row1 enter row2", "row2 enter row1",
                        "row2 enter row3", "row3 enter row2", "row3 enter row4", "row4 enter row3",
                        "row4 enter row5", "row5 enter row4"}));
}

// One way to end a contact: act runs between two ticks on a pair that already touches, and
// expected is the full log of the tick after it.
struct EndCase {
    const char* name;
    std::function<void(Object& a, Object& b)> act;
    EventLog expected;
};
// GoogleTest finds this by its name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TriggerEnds : public Triggers2D, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TriggerEnds, EndsOnceAndOnlyToThoseStillTakingPart) {
    Object& a = box("a", {0, 0});
    Object& b = box("b", {0.5f, 0});
    // This tick begins the contact, so that act has something to end; its events are left
    // unchecked.
    tick();
    GetParam().act(a, b);
    EXPECT_EQ(tick(), GetParam().expected);
    EXPECT_EQ(tick(), EventLog{});
}

// When the boxes merely part, both sides hear the exit. When one side is disabled, inactive or
// destroyed, only the other side hears it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEnds,
    ::testing::Values(
        EndCase{"Separation",
                [](Object&, Object& b) {
                    b.transform.set_position({3, 0, 0});
                },
                {"a exit b", "b exit a"}},
        EndCase{"DisableCollider",
                [](Object&, Object& b) { b.get<Collider>()->set_enabled(false); },
                {"a exit b"}},
        EndCase{"DeactivateObject", [](Object&, Object& b) { b.set_active(false); }, {"a exit b"}},
        EndCase{"DeactivateParent",
                [](Object& a, Object& b) {
                    Object& parent = a.engine().create_persistent("parent");
                    b.set_parent(&parent);
                    // The child's own active flag is not touched; being under an inactive parent
                    // is enough to end its contacts.
                    parent.set_active(false);
                },
                {"a exit b"}},
        EndCase{"DestroyCollider",
                [](Object&, Object& b) { b.get<Collider>()->destroy(); },
                {"a exit b"}},
        EndCase{"DestroyObject", [](Object&, Object& b) { b.destroy(); }, {"a exit b"}},
        EndCase{"DestroyFirstOfPair", [](Object& a, Object&) { a.destroy(); }, {"b exit a"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(Triggers2D, HandlerDestroyingOtherAndOwnColliderStopsTheirEvents) {
    Object& a = box("a", {0, 0});
    Object& b = box("b", {0.6f, 0});
    box("c", {1.4f, 0});  // overlaps b only
    // The log line is written before this runs, so a's enter is recorded even though the handler
    // then destroys both colliders of the pair.
    a.get<TriggerLog>()->on_enter = [&](Collider& other) {
        other.destroy();
        a.get<Collider>()->destroy();
    };
    // b's enter from a is skipped: b's collider is pending; c still hears its begin with b.
    EXPECT_EQ(tick(), (EventLog{"a enter b", "c enter b"}));
    // Both colliders are gone now; the only one left to hear of it is c.
    EXPECT_EQ(tick(), (EventLog{"c exit b"}));
    EXPECT_EQ(tick(), EventLog{});
    // Only the collider was destroyed. The object b lives on, but a lookup no longer finds a
    // collider on it.
    EXPECT_EQ(b.get<Collider>(), nullptr);
}

TEST_F(Triggers2D, HandlerDestroyingTheOtherObjectStillNamesItInTheEnd) {
    Object& towel = box("towel", {0, 0});
    box("drop", {0.5f, 0});
    // The drop is destroyed during its own begin, so it does not hear that event. The towel's exit
    // in the next tick still reads the drop's name, so the object has to remain readable until
    // that event is out.
    towel.get<TriggerLog>()->on_enter = [](Collider& other) { other.object().destroy(); };
    EXPECT_EQ(tick(), (EventLog{"towel enter drop"}));
    EXPECT_EQ(tick(), (EventLog{"towel exit drop"}));
    EXPECT_EQ(e.try_find("drop"), nullptr);
}

TEST_F(Triggers2D, ManyBeginsInOneTickInRegistrationOrder) {
    box("towel", {0, 0});
    std::vector<Object*> patches;
    for (int i = 0; i < 3; ++i) {
        const float x = 0.3f * static_cast<float>(i) - 0.3f;
        // The patches are solid, so they do not pair with each other although they overlap, and
        // the log shows the towel's pairs alone.
        patches.push_back(&box("patch" + std::to_string(i), {x, 0}, false));
        patches.back()->get<Collider>()->set_enabled(false);
    }
    tick();
    for (auto* p : patches) p->get<Collider>()->set_enabled(true);
    EXPECT_EQ(tick(), (EventLog{"towel enter patch0", "patch0 enter towel", "towel enter patch1",
                                "patch1 enter towel", "towel enter patch2", "patch2 enter towel"}));
}

TEST_F(Triggers2D, EndsThenBeginsThenStaysOlderColliderFirst) {
    box("a", {0, 0});
    Object& b = box("b", {0.5f, 0});
    box("c", {10, 0});
    Object& d = box("d", {10.5f, 5});
    box("e", {20, 0});
    box("f", {20.5f, 0});
    tick();
    // One pair parts, one meets and one rests in the same tick, which shows that the kinds of
    // event are grouped across pairs. The pairs stand about 10 apart, so b at x 5 touches nothing.
    b.transform.set_position({5, 0, 0});
    d.transform.set_position({10.5f, 0, 0});
    EXPECT_EQ(tick(),
              (EventLog{"a exit b", "b exit a", "c enter d", "d enter c", "e stay f", "f stay e"}));
}

TEST_F(Triggers2D, SkipsDisabledBehavioursAndOnesSwitchedOffMidDispatch) {
    Object& a = box("a", {0, 0});
    box("b", {0.5f, 0});
    auto& second = a.add<TriggerLog>(log);
    // The first behaviour switches off the second before its turn comes. Had the list been fixed
    // at the start of the dispatch, the log would show a's enter twice.
    a.get<TriggerLog>()->on_enter = [&](Collider&) { second.set_enabled(false); };
    EXPECT_EQ(tick(), (EventLog{"a enter b", "b enter a"}));
    second.set_enabled(true);
    a.get<TriggerLog>()->set_enabled(false);
    EXPECT_EQ(tick(), (EventLog{"a stay b", "b stay a"}));  // only `second` hears on a
}

TEST_F(Triggers2D, CopiesRegisterAsNewColliders) {
    Object& a = box("a", {0, 0});
    box("b", {5, 0});
    tick();
    // The copy writes to the same log, because the behaviour holds a reference to it. It counts as
    // younger than b, although its original is older, so b hears first.
    e.instantiate(a, {5.2f, 0, 0}).name = "copy";
    EXPECT_EQ(tick(), (EventLog{"b enter copy", "copy enter b"}));
}

TEST(Triggers3D, NeverMeet2DAndNeedZOverlap) {
    struct Case {
        float z_b, scale_z_b, centre_z_b;
        bool meet;
    };
    // a: z extent [-0.5, 0.5]. b: world z + (centre.z -/+ 0.5) x |scale z|.
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f, true},   {1.0f, 1.0f, 0.0f, true},   // touching at 0.5 counts
        {1.01f, 1.0f, 0.0f, false}, {1.9f, 3.0f, 0.0f, true},   // thicker reaches down to 0.4
        {1.9f, -3.0f, 0.0f, true},  {0.0f, 1.0f, 2.0f, false},  // centre moves it out
        {3.0f, 1.0f, -2.5f, true},
    };
    for (const Case& c : cases) {
        Engine e;
        EventLog log;
        Object& a = e.create_persistent("a");
        a.add<BoxCollider3D>().is_trigger = true;
        a.add<TriggerLog>(log);
        // A 2D trigger right on top of a: it would show up in the log if 2D and 3D colliders could
        // pair.
        Object& flat = e.create_persistent("flat");
        flat.add<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
        flat.add<TriggerLog>(log);
        Object& b = e.create_persistent("b");
        // The shift of 0.3 keeps a and b overlapping in x and y in every case, so z alone decides.
        b.transform.set_position({0.3f, 0.3f, c.z_b});
        b.transform.set_local_scale({1, 1, c.scale_z_b});
        b.add<BoxCollider3D>(Vec3{1, 1, 1}, Vec3{0, 0, c.centre_z_b});
        b.add<TriggerLog>(log);
        e.tick();
        const EventLog expected = c.meet ? EventLog{"a enter b", "b enter a"} : EventLog{};
        EXPECT_EQ(log, expected) << "z " << c.z_b << " scale " << c.scale_z_b << " centre "
                                 << c.centre_z_b;
    }
}

TEST(TriggerScenes, BackgroundSceneTakesNoPartUntilLiveAndUnloadEndsSilently) {
    Engine e;
    EventLog log;
    Object& overlay = e.create_persistent("overlay");
    overlay.add<BoxCollider2D>(Vec2{1, 1}).is_trigger = true;
    overlay.add<TriggerLog>(log);
    e.scenes().add_to_build("T", [&](Scene& s) {
        Object& o = s.create("thing");
        o.add<BoxCollider2D>(Vec2{1, 1});
        o.add<TriggerLog>(log);
    });
    e.scenes().add_to_build("Empty", [](Scene&) {});
    // The scene is built but held back until activation is allowed, so its box must stay out of
    // both the events and the point query.
    auto job = e.scenes().load_async("T");
    e.tick();  // built in the background
    e.tick();
    EXPECT_EQ(log, EventLog{});
    EXPECT_TRUE(e.physics().colliders_at({0, 0}).size() == 1u);  // only the overlay

    job->allow_scene_activation = true;
    e.tick();
    e.tick();
    // The log runs over two ticks and holds one begin and no stay, so the contact is first seen in
    // the second of them.
    EXPECT_EQ(log, (EventLog{"overlay enter thing", "thing enter overlay"}));

    log.clear();
    e.scenes().load("Empty");
    e.tick();  // the scene unloads at the end of this tick
    e.tick();
    // The first tick still finds the thing in place and reports a stay. After the unload the
    // overlay gets no exit, unlike when a single object is destroyed.
    EXPECT_EQ(log, (EventLog{"overlay stay thing", "thing stay overlay"}));
}

}  // namespace
}  // namespace nestling
