// Times whole engine runs of a footing, a stratum and a single pile, each over 500 frequencies,
// each run as the runner and the program make it (private working folder, results copied back),
// and prints the median of the elapsed time and of the CPU time the run took (the CPU time is
// the steadier figure on a machine that other work shares).
// Usage: korv3-bench [runs]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/EngineRun.hpp"
#include "korv3/ikorval.h"

namespace fs = std::filesystem;

namespace {

struct Project {
  const char* name;
  std::string text;
  int runs_divisor;  // slower projects run fewer times
};

// A footing swept over 500 frequencies from 0.2 to 100 Hz, with the constants printed.
std::string footing(const char* foundation, const char* geometry, const char* constants, const char* soil,
                    const char* kind) {
  std::string s = "TITLE=Benchmark footing\nMATRIX\nGRAVITY=9.8\nFOUNDATION=";
  s += foundation;
  s += "\n";
  s += geometry;
  s += "\nMASS\n90 157 157 281 0 0 0\nCONSTANTS\n";
  s += constants;
  s += "\nSOIL\n";
  s += soil;
  s += "\nLOAD\nHARMONIC\nCONSTANTS\n";
  s += kind;
  s += "\n628 1.256 1.256\n5 2 10\n0 0 0\n0 0 0.5\nRUN\n";
  return s;
}

// One fixed-head pile of oval section, 0.6 by 0.64 m and 30 m long, in 30 layers of 1 m whose
// velocity grows with depth, every layer with a weakened zone: 500 frequencies, three
// single-pile solutions each (the x and y directions differ).
std::string pile_in_thirty_layers() {
  std::string s = "TITLE=Benchmark pile\nMATRIX\nGRAVITY=9.8\nFOUNDATION=PILE\nCIRCULAR=1\nMASS\n20 12 12 10 0 0 0\n"
                  "LAYERS=30\nFIXED=1\n1 0 0\nCONSTANTS\n0 0 1 30 24\n500 0.2 0.05 1.1 3E7\nELEMENT\n";
  for (int k = 1; k <= 30; ++k)
    s += std::to_string(k) + " 1 0.3 0.32 0.3016 0.0072382 0.0082355 0.015474\n";
  s += "FLOATING\nSOIL\nWEAK\nCONSTANTS\n";
  for (int k = 1; k <= 30; ++k)
    s += std::to_string(k) + " " + std::to_string(120 + 5 * k) + " 18 0.4 0.05 0.5 0.4 0.1 0.5\n";
  s += "BELOW=350 19.5 0.3 0.03\nLOAD\nHARMONIC\nCONSTANTS\nNONQUADRATIC\n628 1.256 1.256\n5 0 10\n0 0 0\n0 0 0.5\nRUN\n";
  return s;
}

// CPU time of this process so far, in ms.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
  const Project projects[] = {
      {"half-space, circular, 500 frequencies",
       footing("HALF-SPACE", "CIRCULAR=2.5", "0 0 1", "CONSTANTS=0\nBELOW=200 18 0.33 0.05", "NONQUADRATIC"), 1},
      {"stratum, rectangular, 500 frequencies",
       footing("STRATUM", "RECTANGULAR=6,4", "0.2 0.1 1 1 12", "CONSTANTS\n200 18 0.33 0.05", "QUADRATIC"), 1},
      {"pile, 30 weakened layers, 500 frequencies", pile_in_thirty_layers(), 10},
  };
  std::string templ = (fs::temp_directory_path() / "korv3-bench-XXXXXX").string();
  if (!mkdtemp(templ.data())) return 1;
  const fs::path dir = templ;
  const fs::path project = dir / "bench.kvd";
  for (const Project& p : projects) {
    std::ofstream(project, std::ios::trunc) << p.text;
    std::vector<double> ms, cpu;
    int status = 0;
    const int n = std::max(1, runs / p.runs_divisor);
    for (int k = 0; k < n; ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = cpu_ms();
      const korval::EngineRunOutcome run = korval::run_engine(project, &IKORVAL);
      if (!run.failure.empty()) {
        std::fprintf(stderr, "korv3-bench: %s\n", run.failure.c_str());
        return 1;
      }
      status = run.status;
      const auto t1 = std::chrono::steady_clock::now();
      cpu.push_back(cpu_ms() - c0);
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%-42s status %d  median %8.3f ms  (min %.3f, max %.3f, %d runs)  CPU median %8.3f ms\n", p.name,
                status, ms[ms.size() / 2], ms.front(), ms.back(), n, cpu[cpu.size() / 2]);
  }
  fs::remove_all(dir);
  return 0;
}
