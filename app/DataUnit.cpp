/*
 * Builds the thirteen project tables from one static list of table definitions and keeps the
 * scalar fields of TProgramData in step with the unit system. The TProjectTables constructor walks
 * Definitions() twice: first it gives every table its identifier, then its caption, row limits and
 * columns, each column made by AddColumn from a small ColumnDefinition. TProgramData holds a
 * pointer to those tables. Its constructor switches everything to SI and refills every table with
 * MinRows empty rows. SetUnits scales each listed long double field by a conversion multiplier
 * before passing the new system on to the tables.
 */
#include "app/DataUnit.hpp"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "components/ColumnTypes.hpp"
#include "components/TableColumn.hpp"
#include "components/Units.hpp"

namespace korval::app {
namespace {

using components::TGridTable;

// ---- the project tables, defined once ----

struct ColumnDefinition {
  // Selects which other fields AddColumn reads: units for kFloat, items for kChoice,
  // template_identifier for kSubTable; the rest stay empty or -1.
  enum Kind { kFloat, kChoice, kSubTable } kind;
  std::vector<std::string> header;
  std::string units;               // float columns; empty: dimensionless
  std::vector<std::string> items;  // choice columns
  int template_identifier = -1;    // table columns
};

// The helpers fill the aggregate by position, so their initializers must follow the field order of
// ColumnDefinition; SubTable is the only one that sets template_identifier.
ColumnDefinition Float(std::vector<std::string> header, std::string units = "") {
  return {ColumnDefinition::kFloat, std::move(header), std::move(units), {}};
}
ColumnDefinition Choice(std::vector<std::string> header, std::vector<std::string> items) {
  return {ColumnDefinition::kChoice, std::move(header), {}, std::move(items)};
}
ColumnDefinition SubTable(std::vector<std::string> header, int template_identifier) {
  return {ColumnDefinition::kSubTable, std::move(header), {}, {}, template_identifier};
}

// One table of the project; `table` points to the TProjectTables member being configured, so a
// single static list serves whichever TProjectTables object is built.
struct TableDefinition {
  TGridTable TProjectTables::*table;
  int identifier;
  const char* caption;
  int min_rows;
  int max_rows;  // 0: no limit
  std::vector<ColumnDefinition> columns;
};

// Shared item lists of the choice columns; kLoadDirections also fixes how many templates a
// sub-table column gets, six here (see AddColumn).
const std::vector<std::string> kLoadDirections = {"Force in X-direction", "Force in Y-direction",
                                                  "Force in Z-direction", "Moment about X-axis",
                                                  "Moment about Y-axis",  "Moment about Z-axis"};
const std::vector<std::string> kPlanes = {"XZ-Plane", "YZ-Plane"};

// Identifiers of the two template tables.
constexpr int kHistoryTemplate = 8;
// Each constant is both the identifier of a template table and the template_identifier of the
// sub-table column that uses it, so the two cannot drift apart.
constexpr int kSpectrumTemplate = 10;

// Built on first call and kept for the process. Entries follow the order of All(); identifiers run
// 1 to 12 in that order, except TBattered, which gets 0.
const std::vector<TableDefinition>& Definitions() {
  static const std::vector<TableDefinition> definitions = {
      {&TProjectTables::D, 1, "Soil Properties", 1, 20,
       {Float({"Shear wave", "velocity, "}, "L2/SEC"), Float({"Unit weight", ""}, "F/L2^3"),
        Float({"Poisson's", "ratio"}), Float({"Material", "damping"}), Float({"Weak zone shear", "modulus ratio"})}},
      {&TProjectTables::TLoadtype, 2, "Transient Loading Data", 1, 0,
       {Choice({"Load type"}, kLoadDirections), SubTable({"Load amplitude"}, kHistoryTemplate)}},
      {&TProjectTables::PileData, 3, "Pile Data", 1, 200,
       {Float({"Layer", "depth"}, "L2"), Float({"Radius of pile", "X-dir."}, "L2"),
        Float({"Radius of pile", "Y-dir."}, "L2"), Float({"Cross-sectional", "area"}, "L2^2"),
        Float({"Moment of inertia", "X-dir."}, "L2^4"), Float({"Moment of inertia", "Y-dir."}, "L2^4"),
        Float({"Torsional polar moment", "of inertia Z-dir."}, "L2^4")}},
      {&TProjectTables::pilecapsoil, 4, "Side Weakened Soil Parameters", 1, 20,
       {Float({"Thickness", "of layer"}, "L2"), Float({"Shear wave", "velocity, "}, "L2/SEC"),
        Float({"Unit weight", ""}, "F/L2^3"), Float({"Poisson's", "ratio"}), Float({"Material", "damping"}),
        Float({"Weak zone shear", "moduli ratio"})}},
      {&TProjectTables::Multisoil, 5, "Soil Column Layer", 1, 20,
       {Float({"Shear wave", "velocity, "}, "L2/SEC"), Float({"Unit weight", ""}, "F/L2^3"),
        Float({"Poisson's", "ratio"}), Float({"Material", "damping"}), Float({"Weak zone shear", "modulus ratio"}),
        Float({"Material damping", "ratio"})}},
      {&TProjectTables::MultiElement, 6, "Multi-Layer Foundation", 1, 20,
       {Float({"Layer", "depth"}, "L2"), Float({"Radius of", "foundation X"}, "L2"),
        Float({"Radius of", "foundation Y"}, "L2"), Float({"Cross-section", "area"}, "L2^2"),
        Float({"Moment of", "inertia X"}, "L2^4"), Float({"Moment of", "inertia Y"}, "L2^4"),
        Float({"Torsional", "coefficient"})}},
      {&TProjectTables::Pilecoord, 7, "Pile Coordinations", 1, 200,
       {Float({"X-coord."}, "L2"), Float({"Y-coord."}, "L2"), Float({"Battered angle", "in degrees"}),
        Choice({"Battered", "plane"}, kPlanes)}},
      {&TProjectTables::Dtransient, kHistoryTemplate, "Load Amplitude", 1, 0, {Float({"Load amplitude"}, "F")}},
      {&TProjectTables::Trandom, 9, "Random Loading data", 1, 0,
       {Choice({"Spectrum", "coordinates"}, kLoadDirections), SubTable({"Data"}, kSpectrumTemplate)}},
      {&TProjectTables::Tspectrum, kSpectrumTemplate, "Random Spectrum Data", 1, 0,
       {Float({"Spectrum data"}, "F")}},
      {&TProjectTables::D1, 11, "Soil Layer Data", 1, 20,
       {Float({"Thickness", ""}, "L2"), Float({"Shear wave", "velocity, "}, "L2/SEC"),
        Float({"Unit weight", ""}, "F/L2^3"), Float({"Poisson's", "ratio"}), Float({"Material", "damping"}),
        Float({"Weak zone shear", "modulus ratio"})}},
      {&TProjectTables::TBattered, 0, "Battered Pile Data", 1, 0,
       {Choice({"Batter plane"}, kPlanes), Float({"Batter angle"}, "DEGREES")}},
      {&TProjectTables::MassCal, 12, "Mass Components including equipment, and self weight of footing ", 1, 30,
       {Float({"Mass"}, "F6"), Float({"x-coord."}, "L2"), Float({"y-coord."}, "L2"), Float({"z-coord."}, "L2"),
        Float({"Length", "x-direction"}, "L2"), Float({"Width", "y-direction"}, "L2"),
        Float({"Thickness", "z-direction"}, "L2")}},
  };
  return definitions;
}

// Shown under the buttons of the soil-properties table's editor.
constexpr const char* kWeakZoneComment =
    "Weak Zone Shear Moduli Ratio is suggested to be:\n"
    "- 0.25 to 0.50 for machine foundations,\n"
    "- less than 0.25 for seismic response.\n"
    "A value of 1 indicates no reduction will be considered\n"
    "A value of 0 may generate numerical errors.";

// Creates the column object for one definition and hands ownership to the table; columns are
// appended in definition order, so a sub-table column sees the columns added before it in the same
// table.
void AddColumn(TGridTable& table, const ColumnDefinition& definition) {
  switch (definition.kind) {
    case ColumnDefinition::kFloat: {
      auto column = std::make_unique<components::TFloatColumn>();
      column->SetHeaderLines(definition.header);
      column->SetUnitString(definition.units);
      table.AddColumn(std::move(column));
      break;
    }
    case ColumnDefinition::kChoice: {
      auto column = std::make_unique<components::TEnumColumn>();
      column->SetHeaderLines(definition.header);
      column->SetItems(definition.items);
      table.AddColumn(std::move(column));
      break;
    }
    case ColumnDefinition::kSubTable: {
      auto column = std::make_unique<components::TTableColumn>();
      column->SetHeaderLines(definition.header);
      // One template per item of the first column (the load direction), all the same table.
      const auto* first = table.ColumnCount() > 0 ? dynamic_cast<const components::TEnumColumn*>(&table.Column(0)) : nullptr;
      const std::size_t count = first ? first->Items().size() : 1;
      for (std::size_t i = 0; i < count; ++i) column->Templates().AddIdentifier(definition.template_identifier);
      table.AddColumn(std::move(column));
      break;
    }
  }
}

// Counts live TProjectTables objects; a function-local static, so it is initialised on first use
// whatever the initialisation order of other statics.
int& LiveTableSets() {
  static int count = 0;
  return count;
}

// ---- unit categories of the fields ----

struct ConvertedField {
  // Pointer to the member to convert, so one table drives SetUnits for every listed field; the
  // unit string is passed as given to ConversionMultiplier.
  long double TProgramData::*field;
  const char* units;  // unit string of the field's quantity
};

// Only fields listed here, in kForces or in kMoments change value when the unit system switches;
// the others, such as frequencies, times, damping and ShearCoefficient, keep their numbers.
constexpr ConvertedField kConvertedFields[] = {
    {&TProgramData::BaseX, "L2"},           {&TProgramData::BaseY, "L2"},
    {&TProgramData::BaseZ, "L2"},           {&TProgramData::PileLength, "L2"},
    {&TProgramData::EmbedmentDepth, "L2"},  {&TProgramData::BedrockDepth, "L2"},
    {&TProgramData::CgX, "L2"},             {&TProgramData::CgY, "L2"},
    {&TProgramData::CgZ, "L2"},             {&TProgramData::CbX, "L2"},
    {&TProgramData::CbY, "L2"},             {&TProgramData::CbZ, "L2"},
    {&TProgramData::CbGlobalX, "L2"},       {&TProgramData::CbGlobalY, "L2"},
    {&TProgramData::CbGlobalZ, "L2"},       {&TProgramData::LoadPointX, "L2"},
    {&TProgramData::LoadPointY, "L2"},      {&TProgramData::LoadPointZ, "L2"},
    {&TProgramData::Radius, "L2"},          {&TProgramData::LengthX, "L2"},
    {&TProgramData::WidthY, "L2"},          {&TProgramData::BelowVs, "L2/SEC"},
    {&TProgramData::PileUnitWeight, "F/L2^3"}, {&TProgramData::BelowUnitWeight, "F/L2^3"},
    {&TProgramData::PileModulus, "F/L2^2"}, {&TProgramData::StaticLoad, "F"},
    {&TProgramData::Mass, "F6"},            {&TProgramData::InertiaX, "F6-L2^2"},
    {&TProgramData::InertiaY, "F6-L2^2"},   {&TProgramData::InertiaZ, "F6-L2^2"},
    {&TProgramData::ProductXY, "F6-L2^2"},  {&TProgramData::ProductXZ, "F6-L2^2"},
    {&TProgramData::ProductYZ, "F6-L2^2"},
};

// Harmonic amplitudes: forces and moments, or with quadratic loading their coefficients.
constexpr long double TProgramData::*kForces[] = {&TProgramData::ForceX, &TProgramData::ForceY, &TProgramData::ForceZ};
constexpr long double TProgramData::*kMoments[] = {&TProgramData::MomentX, &TProgramData::MomentY,
                                                   &TProgramData::MomentZ};

}  // namespace

// ---- TProjectTables ----

TProjectTables::TProjectTables() {
  // Incremented before the check and decremented only by the destructor; the check itself runs
  // only in builds where assert is active.
  ++LiveTableSets();
  assert(LiveTableSets() == 1 && "one set of project tables at a time");
  // Identifiers first: the table columns resolve their templates when rows are made.
  for (const TableDefinition& definition : Definitions()) (this->*definition.table).SetIdentifier(definition.identifier);
  // Second pass adds the columns; by now every template table, even one listed after its user such
  // as Dtransient after TLoadtype, already carries its identifier.
  for (const TableDefinition& definition : Definitions()) {
    TGridTable& table = this->*definition.table;
    table.SetCaption(definition.caption);
    table.SetMinRows(definition.min_rows);
    table.SetMaxRows(definition.max_rows);
    for (const ColumnDefinition& column : definition.columns) AddColumn(table, column);
  }
  // Only D gets the weak-zone note, set once its columns exist.
  D.SetComments(kWeakZoneComment);
}

TProjectTables::~TProjectTables() { --LiveTableSets(); }

// The pointers are into this object and valid only while it lives; the order matches
// Definitions().
std::array<TGridTable*, TProjectTables::kCount> TProjectTables::All() {
  return {&D,          &TLoadtype, &PileData, &pilecapsoil, &Multisoil, &MultiElement, &Pilecoord,
          &Dtransient, &Trandom,   &Tspectrum, &D1,         &TBattered, &MassCal};
}

void TProjectTables::SetUnits(int units) {
  for (TGridTable* table : All()) table->SetUnits(units);
}

void TProjectTables::ResetChanged() {
  for (TGridTable* table : All()) table->SetChanged(false);
}

// ---- TProgramData ----

TProgramData::TProgramData(TProjectTables& tables) : tables_(&tables) {
  // Units starts at 1, so this converts every listed field from English to SI; since those fields
  // are still at their zero initial values, only the recorded system and the tables really change.
  SetUnits(components::kSIUnits);
  for (TGridTable* table : tables.All()) {
    // Clearing to zero first drops any rows left by an earlier project, so each table then holds
    // exactly MinRows fresh rows, one row each with the definitions above.
    table->SetRowCount(0);
    table->SetRowCount(table->MinRows());
  }
  // Done last, so the row changes just made do not mark the new project as modified.
  tables.ResetChanged();
}

void TProgramData::SetUnits(int units) {
  // Clamped before comparing: a request of 0 becomes English and 3 becomes SI.
  units = std::clamp(units, components::kEnglishUnits, components::kSIUnits);
  // A repeated system skips the field conversion so values are not scaled twice, but the tables
  // are still told below.
  if (units != Units) {
    const auto convert = [&](long double TProgramData::*field, const char* unit_string) {
      // The current Units is the source system, which is why Units is only assigned after all
      // conversions.
      this->*field *= components::ConversionMultiplier(Units, units, unit_string);
    };
    for (const ConvertedField& f : kConvertedFields) convert(f.field, f.units);
    // The unit string depends on Quadratic at the moment of the switch: with Quadratic = 1 forces
    // convert as "F6-L2" and moments as "F6-L2^2", otherwise as "F" and "F-L2".
    for (auto field : kForces) convert(field, Quadratic == 1 ? "F6-L2" : "F");
    for (auto field : kMoments) convert(field, Quadratic == 1 ? "F6-L2^2" : "F-L2");
  }
  Units = units;
  tables_->SetUnits(units);
}

// Exact, case-sensitive comparison: "pile" or " PILE" give 0.
int FoundationKindOf(const std::string& keyword) {
  if (keyword == "HALF-SPACE") return kHalfSpace;
  if (keyword == "PILE") return kPile;
  if (keyword == "STRATUM") return kStratum;
  if (keyword == "MULTILAYER") return kMultilayer;
  return 0;
}

}  // namespace korval::app
