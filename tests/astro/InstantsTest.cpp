#include "calendar/astro/Instants.h"

#include <gtest/gtest.h>

#include <cmath>

namespace datecalc::astro {
namespace {

TEST(Instants, SmokeValues) {
    EXPECT_NEAR(DeltaTSeconds(2451544.5), 63.83, 0.05);
    EXPECT_NEAR(SunApparentLongitudeDeg(2451545.0), 280.37, 0.01);
    EXPECT_NEAR(SolarTermJdTt(2026, 2), 2461075.3356, 0.001);
}

}  // namespace
}  // namespace datecalc::astro
