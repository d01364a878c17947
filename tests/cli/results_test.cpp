// What the runner reads back from the report: the result summary, the CSV table and the repeated
// messages, for fixture projects whose reports were checked line by line by hand.
#include <string>

#include "runner.hpp"

namespace korval::cli::testing {
namespace {

struct Case {
  const char* fixture;
  std::string summary;  // the summary lines, exactly
  std::string table;    // the whole CSV table, exactly
};

// The expected lines are the fixtures' report values: for the harmonic fixture the larger of the
// two amplitude rows and its Hz, for the transient one the sample of the largest magnitude (with
// its sign) and its time, for the random one the peak-factor table; the tables repeat the report's
// fields as printed, with the constants of every frequency beside the amplitudes.
const Case kCases[] = {
    {"halfspace-two-frequencies.kvd",
     "  harmonic response at the centre of gravity, 2 frequencies from 1.59 to 3.18 Hz;\n"
     "  largest amplitude of each motion and the frequency where it occurs:\n"
     "    UOX   translation X          6.5997E-05 m    at 3.18 Hz\n"
     "    UOY   translation Y          0.0000E+00 m    (no motion)\n"
     "    UOZ   vertical translation   1.0389E-04 m    at 3.18 Hz\n"
     "    EPOX  rotation about X       0.0000E+00 rad  (no motion)\n"
     "    EPOY  rotation about Y       1.0706E-05 rad  at 3.18 Hz\n"
     "    EPOZ  torsion about Z        0.0000E+00 rad  (no motion)\n",
     "frequency (Hz),frequency (rad/s),KXX (kN/m),KYY (kN/m),KWW (kN/m),KPPX (kN-m/rad),KPPY (kN-m/rad),KZT (kN-m/rad),KXP (kN/rad),KYP (kN/rad),CXX (kN/m/sec),CYY (kN/m/sec),CWW (kN/m/sec),CPPX (kN-m/rad/sec),CPPY (kN-m/rad/sec),CZT (kN-m/rad/sec),CXP (kN/rad/sec),CYP (kN/rad/sec),UOX (m),UOY (m),UOZ (m),EPOX (rad),EPOY (rad),EPOZ (rad)\n"
     "1.5924,10.0000,1.82263E+05,1.82263E+05,2.10677E+05,6.07381E+05,6.07381E+05,8.46635E+05,9.11315E+04,-9.11315E+04,2.30452E+03,2.30452E+03,3.00806E+03,2.64608E+03,2.64608E+03,3.05081E+03,1.15226E+03,-1.15226E+03,6.0668E-05,0.0000E+00,9.6216E-05,0.0000E+00,9.2271E-06,0.0000E+00\n"
     "3.1847,20.0000,1.81669E+05,1.81669E+05,2.04842E+05,5.88051E+05,5.88051E+05,8.28016E+05,9.08345E+04,-9.08345E+04,1.98452E+03,1.98452E+03,2.69054E+03,1.78314E+03,1.78314E+03,1.73496E+03,9.92260E+02,-9.92260E+02,6.5997E-05,0.0000E+00,1.0389E-04,0.0000E+00,1.0706E-05,0.0000E+00\n"},
    {"transient-nine-samples.kvd",
     "  transient response at the centre of gravity, 9 time steps from 0.01 to 0.09 s;\n"
     "  peak of each motion and its time:\n"
     "    UOX   translation X         -1.0395E-05 m    at t = 0.06 s\n"
     "    UOY   translation Y          9.1267E-06 m    at t = 0.05 s\n"
     "    UOZ   vertical translation   1.1806E-04 m    at t = 0.04 s\n"
     "    EPOX  rotation about X      -8.6669E-06 rad  at t = 0.04 s\n"
     "    EPOY  rotation about Y      -1.2155E-05 rad  at t = 0.05 s\n"
     "    EPOZ  torsion about Z       -4.3378E-07 rad  at t = 0.08 s\n",
     "time (s),UOX (m),UOY (m),UOZ (m),EPOX (rad),EPOY (rad),EPOZ (rad)\n"
     "0.01,8.0040E-06,-4.1029E-06,-1.0500E-05,7.5448E-07,1.3623E-06,2.0713E-07\n"
     "0.02,1.4661E-06,1.1007E-06,6.6852E-06,-1.5737E-06,-1.5336E-06,1.0749E-07\n"
     "0.03,-4.8381E-06,5.0216E-06,5.6241E-05,-4.6210E-06,-3.2809E-06,-4.4971E-08\n"
     "0.04,-6.7874E-06,7.6989E-06,1.1806E-04,-8.6669E-06,-3.5350E-06,-1.6247E-07\n"
     "0.05,-7.5495E-06,9.1267E-06,1.1256E-04,-8.0271E-06,-1.2155E-05,2.1005E-07\n"
     "0.06,-1.0395E-05,6.3236E-06,4.8064E-05,-1.3060E-06,-1.0110E-05,3.7041E-07\n"
     "0.07,-6.3813E-06,-7.6898E-07,-9.3165E-06,3.6210E-06,2.8105E-06,-2.1194E-07\n"
     "0.08,3.8261E-06,-6.8180E-06,-3.1948E-05,4.4393E-06,6.4026E-06,-4.3378E-07\n"
     "0.09,9.9520E-06,-7.8032E-06,-2.5764E-05,3.1567E-06,4.1611E-06,-4.1920E-08\n"},
    {"random-cross-spectra.kvd",
     "  random response at the centre of gravity; peak factor and expected maximum of each motion:\n"
     "    UOX   translation X         peak factor  4.0  maximum  0.1160E-03 ft\n"
     "    UOY   translation Y         peak factor  0.0  maximum  0.0000E+00 ft\n"
     "    UOZ   vertical translation  peak factor  4.0  maximum  0.1183E-03 ft\n"
     "    EPOX  rotation about X      peak factor  0.0  maximum  0.0000E+00 rad\n"
     "    EPOY  rotation about Y      peak factor  4.0  maximum  0.1899E-04 rad\n"
     "    EPOZ  torsion about Z       peak factor  0.0  maximum  0.0000E+00 rad\n",
     "frequency (rad/s),spectral density UOX (ft**2/(rad/s)),spectral density EPOY (rad**2/(rad/s))\n"
     "25.00,4.345237E-12,9.205227E-14\n"
     "50.00,6.266004E-12,1.170231E-13\n"
     "75.00,8.222716E-12,1.816834E-13\n"
     "100.00,8.171241E-12,2.239986E-13\n"
     "125.00,6.143899E-12,2.104125E-13\n"
     "150.00,4.290419E-12,2.128418E-13\n"
     "\n"
     "motion,peak factor,expected maximum,unit\n"
     "UOX,4.0,0.1160E-03,ft\n"
     "UOY,0.0,0.0000E+00,ft\n"
     "UOZ,4.0,0.1183E-03,ft\n"
     "EPOX,0.0,0.0000E+00,rad\n"
     "EPOY,4.0,0.1899E-04,rad\n"
     "EPOZ,0.0,0.0000E+00,rad\n"},
};

TEST_F(Korv3, SummaryAndTableOfFixtures) {
  for (const Case& c : kCases) {
    const fs::path project = copy_fixture(c.fixture);
    const std::string report = (dir_ / c.fixture).replace_extension(".kvo").string();
    const Outcome o = shell(kRunner + " --table " + at("t.csv") + " " + at(c.fixture) + " 2>&1");
    EXPECT_EQ(o.status, 0) << c.fixture;
    EXPECT_EQ(o.output, project.string() + ": computed (status 0); report " + report + "\n" + c.summary) << c.fixture;
    EXPECT_EQ(slurp(dir_ / "t.csv"), c.table) << c.fixture;
    // To standard output: the table alone, the status line and summary going to standard error.
    const Outcome piped = shell(kRunner + " --table - " + at(c.fixture) + " 2>/dev/null");
    EXPECT_EQ(piped.output, c.table) << c.fixture;
  }
}

// The unit system comes from the report's labels: the gravity echo, the constants, or the unit
// line of the response table; a random run with neither echo nor constants prints none.
TEST_F(Korv3, UnitsWithoutTheEcho) {
  const struct {
    const char* fixture;
    const char* header;
  } cases[] = {
      {"transient-nine-samples.kvd", "time (s),UOX (m),UOY (m),UOZ (m),EPOX (rad),EPOY (rad),EPOZ (rad)\n"},
      {"halfspace-two-frequencies.kvd", "frequency (Hz),frequency (rad/s),KXX (kN/m),"},
      {"random-cross-spectra.kvd", "frequency (rad/s),spectral density UOX (length**2/(rad/s)),"},
  };
  for (const auto& c : cases) {
    write(c.fixture, "NOECHO\n" + slurp(fs::path(KORVAL_SOURCE_DIR) / "tests/engine/fixtures" / c.fixture));
    const Outcome o = shell(kRunner + " --table - " + at(c.fixture) + " 2>/dev/null");
    EXPECT_EQ(o.output.substr(0, std::string(c.header).size()), c.header) << c.fixture << "\n" << o.output;
  }
}

// The report's messages follow the status line on standard error: all of them up to a screenful,
// then how many more; a title that reads like a message is not one.
TEST_F(Korv3, MessagesRepeated) {
  copy_fixture("input-errors.kvd");
  std::string many = "TITLE=ERROR BUDGET STUDY\n";
  for (int k = 0; k < 25; ++k) many += "VIBRATE\n";
  write("many.kvd", many + "STOP\n");
  write("clean.kvd", "TITLE=ERROR BUDGET STUDY\nSTOP\n");

  const Outcome errors = shell(kRunner + " " + at("input-errors.kvd") + " 2>&1 >/dev/null");
  EXPECT_EQ(errors.status, 3);
  EXPECT_EQ(errors.output,
            "  *** INPUT ERROR ***    ALPHANUMERIC ENCOUNTERED - SIXTY 60 0 0 0      ,\n"
            "  ERROR ENCOUNTERED IN FOUNDATION MASS DESCRIPTION\n"
            "  PROGRAM WILL NOT EXECUTE\n"
            "  CIRC SUBKEYWORD MUST BE PRECEEDED BY FOUNDATION KEYWORD\n"
            "  UNRECOGNIZED KEYWORD - 3.\n"
            "  UNRECOGNIZED KEYWORD - VIBR\n"
            "  *** FATAL ERROR IN INPUT DATA ***\n"
            "  *** EXEC   UTION TERMINATED ***\n");
  const Outcome merged = run(at("input-errors.kvd"));
  EXPECT_LT(merged.output.find("(status 3)"), merged.output.find("ERROR ENCOUNTERED")) << merged.output;

  const Outcome capped = shell(kRunner + " " + at("many.kvd") + " 2>&1 >/dev/null");
  EXPECT_EQ(capped.status, 2);
  std::string expected;
  for (int k = 0; k < 20; ++k) expected += "  UNRECOGNIZED KEYWORD - VIBR\n";
  EXPECT_EQ(capped.output, expected + "  ... and 6 more message lines in the report\n");

  EXPECT_EQ(shell(kRunner + " " + at("clean.kvd") + " 2>&1 >/dev/null").output,
            "  *** RUN TERMINATED BY 'STOP' KEYWORD ***\n");
}

}  // namespace
}  // namespace korval::cli::testing
