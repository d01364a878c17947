// Values that would leave the impedances of a pile, a multilayer body or the side layers of an
// embedded footing undefined are refused before the frequency loop, each with its own message;
// values at the edge of the admissible range are analysed.
#include <gtest/gtest.h>

#include <string>

#include "input_harness.hpp"
#include "run_harness.hpp"

namespace korval::engine {
namespace {

using testing::contains;
using testing::example;
using testing::RunFolder;

// One fixed-head pile in two layers, the upper one with a weakened zone.
const std::string kPile =
    "GRAVITY=9.8\nFOUNDATION=PILE\nCIRCULAR=1\nMASS\n10 10 10 10 0 0 0\nLAYERS=2\nFIXED=1\n1 0 0\n"
    "CONSTANTS\n0 0 1 10 24\n100 0.2 0.05 1.1 3E7\nELEMENT\n"
    "1 5 0.3 0.3 0.2827 0.006362 0.006362 0.012723\n2 5 0.3 0.3 0.2827 0.006362 0.006362 0.012723\n"
    "FLOATING\nSOIL\nWEAK\nCONSTANTS\n1 150 17 0.4 0.05 0.5 0.4 0.1 1\n2 200 18 0.4 0.05 1 0.4 0.1 0\n"
    "BELOW=300 19.5 0.3 0.03\nLOAD\nHARMONIC\nCONSTANTS\nNONQUADRATIC\n60 6 6\n1 0 0\n0 0 0\n0 0 0\nRUN\n";

const std::string kParabolicWithoutLength =
    "GRAVITY=9.8\nFOUNDATION=PILE\nCIRCULAR=1\nMASS\n10 10 10 10 0 0 0\nPARABOLIC\nFIXED=1\n1 0 0\n"
    "CONSTANTS\n0 0 1 0 24 100 0.2 0.05 1.1 3E7\nELEMENT\n0.3 0.3 0.2827 0.006362 0.006362 0.012723\n"
    "SOIL\nCONSTANTS\n250 18.5 0.4 0.05\nBELOW=400 19 0.3 0.03\n"
    "LOAD\nHARMONIC\nCONSTANTS\nNONQUADRATIC\n60 6 6\n1 0 0\n0 0 0\n0 0 0\nRUN\n";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The same pile under a cap embedded in two side layers with weakened zones.
const std::string kEmbeddedPile =
    replaced(kPile, "BELOW=300 19.5 0.3 0.03\n",
             "BELOW=300 19.5 0.3 0.03\nSIDE-CAP\nEMBEDDED=2\n1 1 120 17 0.4 0.05 0.5 0.4 0.1 0.2\n"
             "2 0.5 100 16 0.4 0.05 0.8 0.4 0.08 0.1\n");

// A footing embedded in two side layers, the upper one with a weakened zone.
const std::string kEmbeddedFooting =
    replaced(replaced(example("embedded-footing.kvd"), "SOIL \r\nCONSTANTS=2\r\n", "SOIL \r\nWEAK\r\nCONSTANTS=2\r\n"),
             "1 1 180 18 0.33 0.05\r\n2 0.5 150 17 0.35 0.05\r\n",
             "1 1 180 18 0.33 0.05 1 0.33 0.05 0\r\n2 0.5 150 17 0.35 0.05 0.5 0.35 0.1 0.2\r\n");

TEST(Admissible, ValuesWithoutWhichNoImpedanceExists) {
  const std::string multilayer = example("multilayer.kvd");
  struct Case {
    std::string project;
    const char* message;
  } cases[] = {
      {replaced(kPile, "BELOW=300", "BELOW=0"), "SHEAR WAVE VELOCITY OF SOIL BELOW ( 0.000E+00)"},
      {replaced(kPile, "300 19.5 0.3", "300 19.5 0.5"), "POISSONS RATIO OF SOIL BELOW ( 5.000E-01)"},
      {replaced(kPile, "2 5 0.3 0.3 0.2827", "2 5 0.3 0.3 0"), "CROSS SECTIONAL AREA OF ELEMENT  2 ( 0.000E+00)"},
      {replaced(kPile, "1 5 0.3", "1 -5 0.3"), "THICKNESS OF ELEMENT  1 (-5.000E+00)"},
      {replaced(kPile, "3E7", "0"), "YOUNGS MODULUS OF PILE ( 0.000E+00)"},
      {replaced(kPile, "100 0.2", "100 0.7"), "POISSONS RATIO OF PILE ( 7.000E-01)"},
      {replaced(kPile, "1 150 17 0.4", "1 150 17 0.6"), "POISSONS RATIO OF LAYER  1 ( 6.000E-01)"},
      {replaced(kPile, "2 200 18 0.4 0.05", "2 200 18 0.4 -0.05"), "MATERIAL DAMPING OF LAYER  2 (-5.000E-02)"},
      {replaced(kPile, "0.05 0.5 0.4 0.1 1", "0.05 0 0.4 0.1 1"), "WEAK SHEAR RATIO OF LAYER  1 ( 0.000E+00)"},
      {replaced(multilayer, "4 800 125 0.33 0.04 1 1", "4 800 125 0.33 0.04 0 1"),
       "SHEAR MODULUS RATIO OF LAYER  4 ( 0.000E+00)"},
      {replaced(multilayer, "3 700 120", "3 0 120"), "SHEAR WAVE VELOCITY OF LAYER  3 ( 0.000E+00)"},
      {replaced(multilayer, "0.25 0.05 1 4.5E8", "0.25 0.05 -1 4.5E8"), "COEFF. OF RIGIDITY OF FOUNDATION (-1.000E+00)"},
      {kParabolicWithoutLength, "TOTAL LENGTH OF PILE ( 0.000E+00)"},
      {replaced(kEmbeddedPile, "1 1 120", "1 -1 120"), "THICKNESS OF SIDE LAYER  1 (-1.000E+00)"},
      {replaced(kEmbeddedPile, "100 16", "100 -16"), "UNIT WEIGHT OF SIDE LAYER  2 (-1.600E+01)"},
      {replaced(kEmbeddedPile, "16 0.4 0.05", "16 0.4 -0.05"), "MATERIAL DAMPING OF SIDE LAYER  2 (-5.000E-02)"},
      {replaced(kEmbeddedPile, "0.05 0.5 0.4 0.1 0.2", "0.05 0 0.4 0.1 0.2"), "WEAK SHEAR RATIO OF SIDE LAYER  1 ( 0.000E+00)"},
      // The side layers of a footing follow the rules of a cap's, after the soil below.
      {replaced(kEmbeddedFooting, "1 1 180", "1 -1 180"), "THICKNESS OF SIDE LAYER  1 (-1.000E+00)"},
      {replaced(kEmbeddedFooting, "2 0.5 150", "2 0.5 -150"), "SHEAR WAVE VELOCITY OF SIDE LAYER  2 (-1.500E+02)"},
      {replaced(kEmbeddedFooting, "150 17", "150 -17"), "UNIT WEIGHT OF SIDE LAYER  2 (-1.700E+01)"},
      {replaced(kEmbeddedFooting, "180 18 0.33", "180 18 0.6"), "POISSONS RATIO OF SIDE LAYER  1 ( 6.000E-01)"},
      {replaced(kEmbeddedFooting, "180 18 0.33 0.05", "180 18 0.33 -0.05"), "MATERIAL DAMPING OF SIDE LAYER  1 (-5.000E-02)"},
      {replaced(kEmbeddedFooting, "0.05 0.5 0.35 0.1 0.2", "0.05 0.5 0.35 -0.1 0.2"),
       "WEAK MATERIAL DAMPING OF SIDE LAYER  2 (-1.000E-01)"},
      {replaced(kEmbeddedFooting, "0.05 0.5 0.35 0.1 0.2", "0.05 0.5 0.35 0.1 -0.2"),
       "WEAK ZONE THICKNESS OF SIDE LAYER  2 (-5.000E-01)"},
      {replaced(replaced(kEmbeddedFooting, "180 18 0.33", "180 18 0.6"), "BELOW=200", "BELOW=-200"),
       "SHEAR WAVE VELOCITY OF HALF-SPACE (-2.000E+02)"},
  };
  RunFolder folder;
  for (const Case& c : cases) {
    const auto out = folder.run(c.project);
    EXPECT_TRUE(contains(out.report, std::string("\n\n\n ***INADMISSABLE VALUE FOR ") + c.message +
                                         " ***\n\n\n ***PROGRAM WILL NOT EXECUTE***\n"))
        << c.message << "\n" << out.report;
    EXPECT_FALSE(contains(out.report, "FOOTING RESPONSE")) << c.message;
  }

  // A layer without soil adds no springs, and an incompressible layer has its own formula; so do
  // the side layers of a cap and of a footing, which may also be weightless or without thickness.
  for (const std::string& edge :
       {replaced(kPile, "2 200 18", "2 0 18"), replaced(kPile, "2 200 18 0.4", "2 200 18 0.5"), kEmbeddedPile,
        replaced(kEmbeddedPile, "2 0.5 100", "2 0.5 0"), replaced(kEmbeddedPile, "120 17 0.4", "120 17 0.5"),
        kEmbeddedFooting, replaced(kEmbeddedFooting, "2 0.5 150", "2 0.5 0"),
        replaced(kEmbeddedFooting, "150 17 0.35", "150 17 0.5"), replaced(kEmbeddedFooting, "180 18", "180 0"),
        replaced(kEmbeddedFooting, "1 1 180", "1 0 180")}) {
    const auto out = folder.run(edge);
    EXPECT_EQ(out.status, RunCompleted) << edge;
    EXPECT_FALSE(contains(out.report, "INADMISSABLE")) << edge;
  }
}

}  // namespace
}  // namespace korval::engine
