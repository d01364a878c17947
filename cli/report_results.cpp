#include "cli/report_results.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <sstream>

namespace korval::cli {

namespace {

// The codes of the sixteen constant lines, in the order of ConstantsRow::values.
constexpr const char* kConstantCodes[16] = {"(KXX)", "(KYY)", "(KWW)", "(KPPX)", "(KPPY)", "(KZT)", "(KXP)", "(KYP)",
                                            "(CXX)", "(CYY)", "(CWW)", "(CPPX)", "(CPPY)", "(CZT)", "(CXP)", "(CYP)"};

// Words that mark a paragraph of the report as a message: every input error, notice and
// end-of-run block of the engine carries one of them; no echo block, heading or table does.
constexpr const char* kMessageMarks[] = {
    "ERROR",     "INVALID", "UNRECOGNIZED",  "PRECEEDED", "INSUFFICIENT", "NOT SET",    "TERMINATE",
    "BAD DATA",  "IMPROPER", "EXPECTED",     "MISSING",   "NOT ALLOWED",  "NOT GOOD",   "INADMISSABLE",
    "TOO LONG",  "TRUNCATED", "IGNORE",      "END OF FILE", "EXCEEDS",    "CANNOT",     "MUST",
    "NOT ANALYSED", "NOT DEFINED", "ONLY ONE FREQUENCY", "ONLY TWO FREQUENCIES", "NOT BATTERED"};

// A message paragraph longer than this is an echo block that a message interrupts; only its
// marked lines are kept.
constexpr std::size_t kLongestMessage = 4;

std::vector<std::string> tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool marked(const std::string& line) {
  return std::any_of(std::begin(kMessageMarks), std::end(kMessageMarks), [&](const char* m) { return contains(line, m); });
}

class Reader {
 public:
  explicit Reader(std::istream& in) {
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  ReportResults read() {
    read_messages();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const std::string& l = lines_[i];
      if (contains(l, "GRAVITATIONAL CONSTANT SET TO")) note_units(l);
      else if (contains(l, "FREQUENCY  -  ") && contains(l, "rad./sec.)")) i = read_constants(i);
      else if (contains(l, "FOOTING RESPONSE AMPLITUDES")) i = read_response(i);
      else if (contains(l, "PEAK FACTOR (G)")) i = read_peaks(i);
      else if (contains(l, "RESPONSE SPECTRA CURVE OF TRANSLATION")) i = read_spectrum(i, out_.spectrum_x);
      else if (contains(l, "RESPONSE SPECTRA CURVE OF ROTATION")) i = read_spectrum(i, out_.spectrum_ry);
    }
    return std::move(out_);
  }

 private:
  void note_units(const std::string& label_text) {
    if (out_.units != UnitSystem::Unknown) return;
    if (contains(label_text, "kN") || contains(label_text, "m/s**2")) out_.units = UnitSystem::SI;
    else if (contains(label_text, "lb") || contains(label_text, "ft")) out_.units = UnitSystem::English;
  }

  // The unit line of a response table, whose first label is the length unit.
  void note_length_unit(const std::string& line) {
    const auto t = tokens(line);
    if (out_.units != UnitSystem::Unknown || t.empty()) return;
    if (t.front() == "m") out_.units = UnitSystem::SI;
    if (t.front() == "ft") out_.units = UnitSystem::English;
  }

  // The first line after `i` that is not empty; lines_.size() when there is none.
  std::size_t next_filled(std::size_t i) const {
    while (++i < lines_.size() && trimmed(lines_[i]).empty()) {
    }
    return i;
  }

  // "FREQUENCY  -    1.5924 Hz ( 10.0000 rad./sec.)" and the sixteen constant lines after it.
  std::size_t read_constants(std::size_t i) {
    ConstantsRow row;
    const auto head = tokens(lines_[i]);  // FREQUENCY - hz Hz ( rad rad./sec.)  or  (rad when 100+
    const auto hz_at = std::find(head.begin(), head.end(), "Hz");
    if (hz_at != head.begin()) row.hz = field(*(hz_at - 1));
    const std::string after = lines_[i].substr(lines_[i].find('(') + 1);
    row.rad = field(tokens(after).empty() ? "" : tokens(after).front());
    int found = 0;
    std::size_t j = i + 1;
    for (; j < lines_.size() && found < 16; ++j) {
      const std::string& l = lines_[j];
      if (contains(l, "FREQUENCY  -  ")) break;
      for (int k = 0; k < 16; ++k) {
        const auto at = l.find(kConstantCodes[k]);
        if (at == std::string::npos) continue;
        std::size_t v = at + std::char_traits<char>::length(kConstantCodes[k]);
        while (v < l.size() && (l[v] == ' ' || l[v] == '.')) ++v;
        const auto rest = tokens(l.substr(v));
        if (!rest.empty()) row.values[k] = field(rest.front());
        if (rest.size() > 1) note_units(rest[1]);
        ++found;
      }
    }
    out_.constants.push_back(row);
    return j - 1;
  }

  // The harmonic or transient table: heads, the unit line, the dash line, then one line per
  // frequency or time step up to the first empty line.
  std::size_t read_response(std::size_t i) {
    std::size_t j = i + 1;
    while (j < lines_.size() && !contains(lines_[j], "FREQ.") && !contains(lines_[j], "TIME")) ++j;
    if (j == lines_.size()) return i;
    out_.load = contains(lines_[j], "FREQ.") ? LoadKind::Harmonic : LoadKind::Transient;
    const std::size_t columns = out_.load == LoadKind::Harmonic ? 8 : 7;
    while (j < lines_.size() && !contains(lines_[j], "(UOZ)")) ++j;
    if (j + 1 < lines_.size()) note_length_unit(lines_[j + 1]);
    while (j < lines_.size() && !contains(lines_[j], "------")) ++j;
    for (j = next_filled(j); j < lines_.size(); ++j) {
      const auto t = tokens(lines_[j]);
      if (t.size() != columns) break;
      std::vector<Field> row;
      for (const auto& s : t) row.push_back(field(s));
      out_.response.push_back(std::move(row));
    }
    return j - 1;
  }

  // The table of peak factors and maximum displacements, one line per degree of freedom.
  std::size_t read_peaks(std::size_t i) {
    out_.load = LoadKind::Random;
    std::size_t j = i;
    while (j < lines_.size() && !contains(lines_[j], "------")) ++j;
    for (j = next_filled(j); j < lines_.size(); ++j) {
      const auto t = tokens(lines_[j]);
      if (t.size() != 3) break;
      out_.peaks.push_back({field(t[1]), field(t[2])});
    }
    return j - 1;
  }

  std::size_t read_spectrum(std::size_t i, std::vector<std::array<Field, 2>>& into) {
    std::size_t j = i;
    while (j < lines_.size() && !contains(lines_[j], "FREQUENCY")) ++j;
    for (j = next_filled(j); j < lines_.size(); ++j) {
      const auto t = tokens(lines_[j]);
      if (t.size() != 2) break;
      into.push_back({field(t[0]), field(t[1])});
    }
    return j - 1;
  }

  // Messages are the paragraphs (runs of lines between empty lines) that carry a message mark.
  // The banner box and the title under it are never messages, whatever the title says.
  void read_messages() {
    std::vector<std::string> para;
    bool after_banner = false;
    auto flush = [&] {
      if (para.empty()) return;
      const bool banner = para.front().rfind("*****", 0) == 0 && para.size() > 3;
      if (!banner && !after_banner && std::any_of(para.begin(), para.end(), marked)) {
        for (const auto& l : para)
          if (para.size() <= kLongestMessage || marked(l)) out_.messages.push_back(l);
      }
      after_banner = banner;
      para.clear();
    };
    for (const auto& line : lines_) {
      const std::string t = trimmed(line);
      if (t.empty() || line == "1") flush();  // a "1" in column 1 starts a page
      else para.push_back(t);
    }
    flush();
  }

  std::vector<std::string> lines_;
  ReportResults out_;
};

}  // namespace

Field field(const std::string& text) {
  Field f{text, NAN};
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec == std::errc() && ptr == end) f.value = v;
  return f;
}

ReportResults read_report(std::istream& report) { return Reader(report).read(); }

UnitNames unit_names(UnitSystem system) {
  switch (system) {
    case UnitSystem::SI:
      return {"m", "kN/m", "kN-m/rad", "kN/rad", "kN/m/sec", "kN-m/rad/sec", "kN/rad/sec"};
    case UnitSystem::English:
      return {"ft", "lb/ft", "lb-ft/rad", "lb/rad", "lb/ft/sec", "lb-ft/rad/sec", "lb/rad/sec"};
    case UnitSystem::Unknown:
      return {"length", "force/length", "force-length/rad", "force/rad", "force/length/sec",
              "force-length/rad/sec", "force/rad/sec"};
  }
  return {};
}

}  // namespace korval::cli
