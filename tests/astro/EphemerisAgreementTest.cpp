// The solar terms and new moons against a high-precision ephemeris: a frozen table of instants (TT)
// computed with the Swiss Ephemeris from its DE431-based files (tools/astro/make_reference.sh), every
// term and new moon of every third year 1600..2398. Tolerances: 1 s rms and 3 s at worst, in TT.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/astro/Instants.h"

namespace datecalc::astro {
namespace {

constexpr double kSecondsPerDay = 86400.0;

struct TReference {
    std::vector<std::string> Lines;  // as read, for messages
    std::vector<double> TermErrors;  // seconds, engine - reference
    std::vector<double> NewMoonErrors;
};

TReference ReadAndCompare() {
    TReference r;
    std::ifstream in(DATECALC_SWE_REFERENCE);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        char kind = 0;
        fields >> kind;
        if (kind == 'T') {
            std::int32_t year = 0, index = 0;
            double jd = 0;
            fields >> year >> index >> jd;
            r.TermErrors.push_back((SolarTermJdTt(year, index) - jd) * kSecondsPerDay);
        } else if (kind == 'N') {
            std::int64_t lunation = 0;
            double jd = 0;
            fields >> lunation >> jd;
            r.NewMoonErrors.push_back((NewMoonJdTt(lunation) - jd) * kSecondsPerDay);
        } else {
            ADD_FAILURE() << "unreadable line: " << line;
        }
        EXPECT_FALSE(fields.fail()) << line;
    }
    return r;
}

struct TStats {
    double Rms = 0, Worst = 0;
};

TStats Stats(const std::vector<double>& errors) {
    TStats s;
    for (double e : errors) {
        s.Rms += e * e;
        s.Worst = std::max(s.Worst, std::fabs(e));
    }
    s.Rms = std::sqrt(s.Rms / static_cast<double>(errors.size()));
    return s;
}

TEST(EphemerisAgreement, SolarTermsAndNewMoons1600To2400) {
    const TReference r = ReadAndCompare();
    ASSERT_GT(r.TermErrors.size(), 6000u);
    ASSERT_GT(r.NewMoonErrors.size(), 3000u);
    const TStats terms = Stats(r.TermErrors);
    const TStats moons = Stats(r.NewMoonErrors);
    RecordProperty("solar_terms_rms_s", std::to_string(terms.Rms));
    RecordProperty("solar_terms_worst_s", std::to_string(terms.Worst));
    RecordProperty("new_moons_rms_s", std::to_string(moons.Rms));
    RecordProperty("new_moons_worst_s", std::to_string(moons.Worst));
    std::printf("solar terms: %zu, rms %.3f s, worst %.3f s; new moons: %zu, rms %.3f s, worst %.3f s\n",
                r.TermErrors.size(), terms.Rms, terms.Worst, r.NewMoonErrors.size(), moons.Rms, moons.Worst);
    EXPECT_LE(terms.Rms, 1.0);
    EXPECT_LE(terms.Worst, 3.0);
    EXPECT_LE(moons.Rms, 1.0);
    EXPECT_LE(moons.Worst, 3.0);
}

}  // namespace
}  // namespace datecalc::astro
