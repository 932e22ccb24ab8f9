// The solar terms and new moons against a high-precision ephemeris: frozen tables of instants (TT)
// computed with the Swiss Ephemeris from its DE431-based files (tools/astro/make_reference.sh).
// 1600..2400 (every term and new moon of every third year): 1 s rms and 3 s at worst, in TT.
// Single years far from the present: the measured worst errors, which grow with the distance from
// 2000 (the Earth series most), as bounds that keep them from growing unnoticed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/astro/Instants.h"

namespace datecalc::astro {
namespace {

constexpr double kSecondsPerDay = 86400.0;

struct TReference {
    std::vector<std::int32_t> TermYears;
    std::vector<double> TermErrors;  // seconds, engine - reference
    std::vector<double> NewMoonJds;
    std::vector<double> NewMoonErrors;
};

TReference ReadAndCompare(const char* path) {
    TReference r;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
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
            r.TermYears.push_back(year);
            r.TermErrors.push_back((SolarTermJdTt(year, index) - jd) * kSecondsPerDay);
        } else if (kind == 'N') {
            std::int64_t lunation = 0;
            double jd = 0;
            fields >> lunation >> jd;
            r.NewMoonJds.push_back(jd);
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
    const TReference r = ReadAndCompare(DATECALC_SWE_REFERENCE);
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
    // The figures measured when the series were chosen (0.35 / 1.56 s and 0.11 / 0.51 s), so that a
    // change that loses accuracy is noticed before it reaches the limits above.
    EXPECT_LE(terms.Rms, 0.40);
    EXPECT_LE(terms.Worst, 1.70);
    EXPECT_LE(moons.Rms, 0.13);
    EXPECT_LE(moons.Worst, 0.60);
}

TEST(EphemerisAgreement, SingleYearsFarFromThePresent) {
    struct TBound {
        std::int32_t Year;
        double TermWorst, NewMoonWorst;  // seconds, measured and rounded up
    };
    const TBound bounds[] = {
        {1, 130, 13.5}, {500, 62, 5.7}, {1000, 20, 2.7}, {1300, 7.7, 1.4}, {1500, 3.2, 0.7},
        {2500, 3.3, 0.31}, {2700, 5.2, 0.62}, {3000, 15.6, 1.3}, {4000, 140, 13.9}, {5000, 476, 53},
    };
    const TReference r = ReadAndCompare(DATECALC_SWE_REFERENCE_FAR);
    for (const TBound& b : bounds) {
        double termWorst = 0, moonWorst = 0;
        std::size_t terms = 0, moons = 0;
        for (std::size_t i = 0; i < r.TermErrors.size(); ++i) {
            if (r.TermYears[i] != b.Year) continue;
            termWorst = std::max(termWorst, std::fabs(r.TermErrors[i]));
            ++terms;
        }
        const double jan1 = JulianDayFromCivil(b.Year, 1, 1);
        const double nextJan1 = JulianDayFromCivil(b.Year + 1, 1, 1);
        for (std::size_t i = 0; i < r.NewMoonErrors.size(); ++i) {
            if (r.NewMoonJds[i] < jan1 || r.NewMoonJds[i] >= nextJan1) continue;
            moonWorst = std::max(moonWorst, std::fabs(r.NewMoonErrors[i]));
            ++moons;
        }
        EXPECT_EQ(terms, 24u) << b.Year;
        EXPECT_GE(moons, 12u) << b.Year;
        EXPECT_LE(termWorst, b.TermWorst) << b.Year;
        EXPECT_LE(moonWorst, b.NewMoonWorst) << b.Year;
        std::printf("%5d: solar terms worst %7.2f s, new moons worst %6.2f s\n", b.Year, termWorst, moonWorst);
    }
}

}  // namespace
}  // namespace datecalc::astro
