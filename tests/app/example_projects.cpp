#include "example_projects.hpp"

#include "components/Units.hpp"
#include "project_fixture.hpp"

namespace korval::app::testing {
namespace {

using components::kEnglishUnits;

// A footing without side layers: one empty layer row in the plain form.
void NoSideLayers(TProgramData& p) { p.WeakFlag = 0; }

// Concrete piles of the given length (m) carrying the given static load (kN) each.
void ConcretePiles(TProgramData& p, long double length, long double static_load) {
  p.PileLength = length;
  p.PileUnitWeight = 24;
  p.StaticLoad = static_load;
  p.PilePoisson = 0.2L;
  p.PileDamping = 0.05L;
  p.ShearCoefficient = 1.1L;
  p.PileModulus = 3e7L;
}

// Dense sand below the pile tips, of the given shear wave velocity (m/s).
void DenseSandBelow(TProgramData& p, long double vs) {
  p.BelowVs = vs;
  p.BelowUnitWeight = 19.5L;
  p.BelowPoisson = 0.3L;
  p.BelowDamping = 0.03L;
}

void Harmonic(TProgramData& p, long double max_hz, long double min_hz, long double step_hz) {
  p.LoadType = kHarmonicLoad;
  p.FreqMax = max_hz;
  p.FreqMin = min_hz;
  p.FreqStep = step_hz;
}

// A 5 m compressor block on a half-space; its report is quoted in README.md.
void CircularHalfSpace(TProgramData& p) {
  p.Title = "Compressor block on a half-space";
  p.Circular = 1;
  p.Radius = 2.5;
  p.Mass = 90;
  p.InertiaX = p.InertiaY = 157;
  p.InertiaZ = 281;
  p.BaseZ = 1;
  NoSideLayers(p);
  p.BelowVs = 200;
  p.BelowUnitWeight = 18;
  p.BelowPoisson = 0.33L;
  p.BelowDamping = 0.05L;
  Harmonic(p, 50, 1, 0.5L);
  p.ForceX = 5;
  p.ForceZ = 10;
  p.LoadPointZ = 0.5L;
}

// The compressor block of CircularHalfSpace on a taller base, 3 m with the centre of gravity at
// mid-height, embedded 1.5 m: two side layers, the firmer one next to the base.
void EmbeddedFooting(TProgramData& p) {
  CircularHalfSpace(p);
  p.Title = "Compressor block embedded 1.5 m in two soil layers";
  p.BaseZ = 1.5L;
  Fill(p.Tables().D1, {{1, 180, 18, 0.33L, 0.05L, 0}, {0.5L, 150, 17, 0.35L, 0.05L, 0}});
}

void Multilayer(TProgramData& p) {
  p.Title = "Deep block foundation in a layered site";
  p.StiffnessMatrix = 0;
  p.SetUnits(kEnglishUnits);
  p.FoundationKeyword = "MULTILAYER";
  p.FoundationKind = kMultilayer;
  p.Circular = 1;
  p.Radius = 8;
  p.Mass = 3000;
  p.InertiaX = p.InertiaY = 40000;
  p.InertiaZ = 60000;
  p.BaseZ = 4;
  p.PileLength = 20;
  p.PileUnitWeight = 150;
  p.PilePoisson = 0.25L;
  p.PileDamping = 0.05L;
  p.ShearCoefficient = 1;
  p.PileModulus = 4.5e8L;
  TProjectTables& t = p.Tables();
  Fill(t.MultiElement, {{4, 8, 8, 201, 3217, 3217, 6434},
                        {4, 8, 8, 201, 3217, 3217, 6434},
                        {6, 8, 8, 201, 3217, 3217, 6434},
                        {6, 8, 8, 201, 3217, 3217, 6434}});
  Fill(t.D, {{500, 115, 0.35L, 0.05L, 1}, {600, 120, 0.35L, 0.05L, 1}});
  Fill(t.Multisoil, {{700, 120, 0.33L, 0.04L, 1, 1}, {800, 125, 0.33L, 0.04L, 1, 1}});
  p.BelowVs = 1000;
  p.BelowUnitWeight = 125;
  p.BelowPoisson = 0.3L;
  p.BelowDamping = 0.03L;
  Harmonic(p, 30, 2, 0.5L);
  p.ForceZ = 2000;
}

void PileGroup(TProgramData& p) {
  p.Title = "Turbine pedestal on four piles";
  p.FoundationKeyword = "PILE";
  p.FoundationKind = kPile;
  p.LengthX = p.WidthY = 6;
  p.Mass = 250;
  p.InertiaX = p.InertiaY = 900;
  p.InertiaZ = 1500;
  TProjectTables& t = p.Tables();
  Fill(t.PileData, {{4, 0.3L, 0.3L, 0.2827L, 0.006362L, 0.006362L, 0.012723L},
                    {5, 0.3L, 0.3L, 0.2827L, 0.006362L, 0.006362L, 0.012723L},
                    {6, 0.3L, 0.3L, 0.2827L, 0.006362L, 0.006362L, 0.012723L}});
  Fill(t.Pilecoord, {{-1.5L, -1.5L, 0, 1}, {1.5L, -1.5L, 0, 1}, {-1.5L, 1.5L, 0, 1}, {1.5L, 1.5L, 0, 1}});
  p.BaseZ = 1.2L;
  ConcretePiles(p, 15, 600);
  Fill(t.D, {{150, 17, 0.4L, 0.05L, 1}, {200, 18, 0.4L, 0.05L, 1}, {250, 19, 0.35L, 0.04L, 1}});
  DenseSandBelow(p, 300);
  Fill(t.pilecapsoil, {{1.2L, 120, 17, 0.4L, 0.05L, 0}});
  Harmonic(p, 100, 5, 1);
  p.ForceX = 20;
  p.LoadPointZ = 1.5L;
}

// One bored pile, 0.8 m across and 12 m long, in four layers, under a fan support.
void SinglePile(TProgramData& p) {
  p.Title = "Fan support on a single bored pile in layered soil";
  p.FoundationKeyword = "PILE";
  p.FoundationKind = kPile;
  p.Interaction = 0;
  p.Circular = 1;
  p.Radius = 1;
  p.Mass = 20;
  p.InertiaX = p.InertiaY = 12;
  p.InertiaZ = 10;
  TProjectTables& t = p.Tables();
  Fill(t.PileData, {{2, 0.4L, 0.4L, 0.50265L, 0.020106L, 0.020106L, 0.040212L},
                    {3, 0.4L, 0.4L, 0.50265L, 0.020106L, 0.020106L, 0.040212L},
                    {3, 0.4L, 0.4L, 0.50265L, 0.020106L, 0.020106L, 0.040212L},
                    {4, 0.4L, 0.4L, 0.50265L, 0.020106L, 0.020106L, 0.040212L}});
  Fill(t.Pilecoord, {{0, 0, 0, 1}});
  p.BaseZ = 1;
  ConcretePiles(p, 12, 500);
  Fill(t.D, {{120, 17, 0.4L, 0.05L, 1}, {180, 18, 0.4L, 0.05L, 1}, {220, 18.5L, 0.35L, 0.04L, 1},
             {260, 19, 0.35L, 0.04L, 1}});
  DenseSandBelow(p, 350);
  Harmonic(p, 40, 2, 2);
  p.ForceX = 5;
  p.ForceZ = 10;
  p.LoadPointZ = 0.5L;
}

// Six piles under a rectangular cap, acting independently; the corner pile 1 is battered by
// 10 degrees in the XZ plane. Every pile has its plane chosen, so that the writer puts the plane
// word and the angle on lines of their own.
void BatteredPileGroup(TProgramData& p) {
  p.Title = "Compressor cap on six fixed-head piles with one battered";
  p.FoundationKeyword = "PILE";
  p.FoundationKind = kPile;
  p.Interaction = 0;
  p.LengthX = 7.2L;
  p.WidthY = 4.8L;
  p.Mass = 300;
  p.InertiaX = 900;
  p.InertiaY = 1700;
  p.InertiaZ = 2000;
  TProjectTables& t = p.Tables();
  Fill(t.PileData, {{3, 0.3L, 0.3L, 0.28274L, 0.0063617L, 0.0063617L, 0.012723L},
                    {5, 0.3L, 0.3L, 0.28274L, 0.0063617L, 0.0063617L, 0.012723L},
                    {7, 0.3L, 0.3L, 0.28274L, 0.0063617L, 0.0063617L, 0.012723L}});
  Fill(t.Pilecoord, {{-2.4L, -1.2L, 10, 1},
                     {0, -1.2L, 0, 1},
                     {2.4L, -1.2L, 0, 1},
                     {-2.4L, 1.2L, 0, 1},
                     {0, 1.2L, 0, 1},
                     {2.4L, 1.2L, 0, 1}});
  p.BaseZ = 1.5L;
  ConcretePiles(p, 15, 500);
  Fill(t.D, {{140, 17.5L, 0.4L, 0.05L, 1}, {190, 18, 0.4L, 0.05L, 1}, {240, 19, 0.35L, 0.04L, 1}});
  DenseSandBelow(p, 320);
  Harmonic(p, 40, 2, 2);
  p.ForceX = 20;
  p.MomentZ = 5;
  p.LoadPointZ = 2;
}

void RandomHalfSpace(TProgramData& p) {
  p.Title = "Crusher foundation under random loads";
  p.StiffnessMatrix = 0;
  p.Circular = 1;
  p.Radius = 3;
  p.Mass = 150;
  p.InertiaX = p.InertiaY = 340;
  p.InertiaZ = 675;
  p.BaseZ = 1.2L;
  NoSideLayers(p);
  p.BelowVs = 220;
  p.BelowUnitWeight = 18.5L;
  p.BelowPoisson = 0.35L;
  p.BelowDamping = 0.05L;
  p.LoadType = kRandomLoad;
  p.RandomFreqMax = 30;
  p.RandomFreqMin = 1;
  p.PointCount = 30;
  p.ObservationPeriod = 600;
  p.LoadCount = 2;
  FillSeries(p.Tables().Trandom, {{3, std::vector<long double>(30, 4)}, {1, std::vector<long double>(30, 1)}});
}

void RectangularStratum(TProgramData& p) {
  p.Title = "Reciprocating compressor on a stratum over rock";
  p.StiffnessMatrix = 0;
  p.SetUnits(kEnglishUnits);
  p.FoundationKeyword = "STRATUM";
  p.FoundationKind = kStratum;
  p.LengthX = 20;
  p.WidthY = 12;
  p.Mass = 6832;
  p.InertiaX = 96220;
  p.InertiaY = 241970;
  p.InertiaZ = 309720;
  p.BaseZ = 3;
  p.EmbedmentDepth = 3;
  p.BedrockDepth = 30;
  p.BelowVs = 600;
  p.BelowUnitWeight = 120;
  p.BelowPoisson = 0.35L;
  p.BelowDamping = 0.05L;
  Harmonic(p, 60, 5, 0.5L);
  p.Quadratic = 1;
  p.ForceY = p.ForceZ = 0.5L;
  p.LoadPointZ = 2;
}

// A half-sine force pulse of 50 kN lasting 0.05 s, then rest.
void StartupTransient(TProgramData& p) {
  p.Title = "Machine start-up pulse on a rectangular footing";
  p.LengthX = 6;
  p.WidthY = 4;
  p.Mass = 120;
  p.InertiaX = 210;
  p.InertiaY = 400;
  p.InertiaZ = 520;
  p.BaseZ = 0.8L;
  NoSideLayers(p);
  p.BelowVs = 180;
  p.BelowUnitWeight = 18;
  p.BelowPoisson = 0.3L;
  p.BelowDamping = 0.05L;
  p.LoadType = kTransientLoad;
  p.PointCount = 256;
  p.TimeStep = 0.005L;
  p.LoadCount = 1;
  std::vector<long double> pulse = {0, 15.45085L, 29.389263L, 40.45085L, 47.552826L, 50,
                                    47.552826L, 40.45085L, 29.389263L, 15.45085L};
  pulse.resize(256, 0);
  FillSeries(p.Tables().TLoadtype, {{3, pulse}});
}

}  // namespace

// examples/command-line/parabolic-pile.kvd is not among them: the program writes every pile project with
// LAYERS=, so a PARABOLIC soil profile exists only in project files written by hand.
const std::vector<ExampleProject>& ExampleProjects() {
  static const std::vector<ExampleProject> examples = {
      {"circular-halfspace.kvd", CircularHalfSpace},
      {"embedded-footing.kvd", EmbeddedFooting},
      {"multilayer.kvd", Multilayer},
      {"pile-group.kvd", PileGroup},
      {"pile-group-battered.kvd", BatteredPileGroup},
      {"random-halfspace.kvd", RandomHalfSpace},
      {"rectangular-stratum.kvd", RectangularStratum},
      {"single-pile.kvd", SinglePile},
      {"startup-transient.kvd", StartupTransient},
  };
  return examples;
}

}  // namespace korval::app::testing
