#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/layoutview/dump.h"
#include "tools/layoutview/module_name.h"

int main(int argc, char** argv) {
  std::string m = argc > 2 ? argv[2] : "";
  if (argc > 1 && std::string{argv[1]} == "list") for (auto p : lyo::ModuleRegistry::paths()) std::cout << lyo::view::shortName(p) << '\n';
  else if (m == "--all") for (auto p : lyo::ModuleRegistry::paths()) std::cout << lyo::view::dump(p) << '\n';
  else std::cout << lyo::view::dump(m) << '\n';
}
