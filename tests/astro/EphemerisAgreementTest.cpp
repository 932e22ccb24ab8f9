// The solar terms and new moons against a high-precision ephemeris: frozen tables of instants (TT)
// computed with the Swiss Ephemeris from its DE431-based files (tools/astro/make_reference.sh).
// 1600..2400 (every term and new moon of every third year): 1 s rms and 3 s at worst, in TT.
// The quarters of the Moon (上弦, 望, 下弦) of the same lunations as the new moons, to the same limits.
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
    std::vector<double> QuarterJds;     // 上弦, 望 and 下弦
    std::vector<double> QuarterErrors;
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
        } else if (kind == 'Q') {
            std::int64_t lunation = 0;
            std::int32_t quarter = 0;
            double jd = 0;
            fields >> lunation >> quarter >> jd;
            r.QuarterJds.push_back(jd);
            r.QuarterErrors.push_back((MoonPhaseJdTt(lunation, quarter) - jd) * kSecondsPerDay);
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
    const TStats quarters = Stats(r.QuarterErrors);
    RecordProperty("solar_terms_rms_s", std::to_string(terms.Rms));
    RecordProperty("solar_terms_worst_s", std::to_string(terms.Worst));
    RecordProperty("new_moons_rms_s", std::to_string(moons.Rms));
    RecordProperty("new_moons_worst_s", std::to_string(moons.Worst));
    RecordProperty("quarters_rms_s", std::to_string(quarters.Rms));
    RecordProperty("quarters_worst_s", std::to_string(quarters.Worst));
    std::printf("solar terms: %zu, rms %.3f s, worst %.3f s; new moons: %zu, rms %.3f s, worst %.3f s; "
                "quarters: %zu, rms %.3f s, worst %.3f s\n",
                r.TermErrors.size(), terms.Rms, terms.Worst, r.NewMoonErrors.size(), moons.Rms, moons.Worst,
                r.QuarterErrors.size(), quarters.Rms, quarters.Worst);
    EXPECT_LE(terms.Rms, 1.0);
    EXPECT_LE(terms.Worst, 3.0);
    EXPECT_LE(moons.Rms, 1.0);
    EXPECT_LE(moons.Worst, 3.0);
    ASSERT_EQ(r.QuarterErrors.size(), 3 * r.NewMoonErrors.size());
    EXPECT_LE(quarters.Rms, 1.0);
    EXPECT_LE(quarters.Worst, 3.0);
    // The figures measured when the series were chosen (0.35 / 1.56 s and 0.11 / 0.51 s), so that a
    // change that loses accuracy is noticed before it reaches the limits above.
    EXPECT_LE(terms.Rms, 0.40);
    EXPECT_LE(terms.Worst, 1.70);
    EXPECT_LE(moons.Rms, 0.13);
    EXPECT_LE(moons.Worst, 0.60);
    EXPECT_LE(quarters.Rms, 0.13);  // measured 0.113 / 0.507 s when the quarters were added
    EXPECT_LE(quarters.Worst, 0.60);
}

TEST(EphemerisAgreement, SingleYearsFarFromThePresent) {
    struct TBound {
        std::int32_t Year;
        double TermWorst, NewMoonWorst, QuarterWorst;  // seconds, measured and rounded up
    };
    const TBound bounds[] = {
        {1, 130, 13.5, 13}, {500, 62, 5.7, 6.3}, {1000, 20, 2.7, 2.5}, {1300, 7.7, 1.4, 1.3},
        {1500, 3.2, 0.7, 0.82}, {2500, 3.3, 0.31, 0.28}, {2700, 5.2, 0.62, 0.57}, {3000, 15.6, 1.3, 1.3},
        {4000, 140, 13.9, 15.2}, {5000, 476, 53, 58},
    };
    const TReference r = ReadAndCompare(DATECALC_SWE_REFERENCE_FAR);
    for (const TBound& b : bounds) {
        double termWorst = 0, moonWorst = 0, quarterWorst = 0;
        std::size_t terms = 0, moons = 0, quarters = 0;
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
        for (std::size_t i = 0; i < r.QuarterErrors.size(); ++i) {
            // The quarters of the year's lunations: up to a month into the next year (the years of the
            // table lie centuries apart).
            if (r.QuarterJds[i] < jan1 || r.QuarterJds[i] >= nextJan1 + 30) continue;
            quarterWorst = std::max(quarterWorst, std::fabs(r.QuarterErrors[i]));
            ++quarters;
        }
        EXPECT_EQ(terms, 24u) << b.Year;
        EXPECT_GE(moons, 12u) << b.Year;
        EXPECT_LE(termWorst, b.TermWorst) << b.Year;
        EXPECT_LE(moonWorst, b.NewMoonWorst) << b.Year;
        EXPECT_GE(quarters, 36u) << b.Year;
        EXPECT_LE(quarterWorst, b.QuarterWorst) << b.Year;
        std::printf("%5d: solar terms worst %7.2f s, new moons worst %6.2f s, quarters worst %6.2f s\n", b.Year,
                    termWorst, moonWorst, quarterWorst);
    }
}

}  // namespace
}  // namespace datecalc::astro
