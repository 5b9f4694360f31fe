/*
 * Ticks a default-built engine with no scene added, expecting a count of one.
 */
#include <gtest/gtest.h>
#include "platform/core/engine.h"
TEST(Smoke, Ticks) { nestling::Engine e; e.tick(); EXPECT_EQ(e.time().tick_count(), 1u); }
