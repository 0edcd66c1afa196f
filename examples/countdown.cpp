/*
 * Builds one layout with small services of its own, finds a label in the new tree by name, changes
 * its text and prints the result.
 */
#include <iostream>

#include "layout_model/module_registry.h"

struct Sheets : lyo::SheetCache {
  void load(std::string_view sheetPath) override { std::cout << "load " << sheetPath << '\n'; }
};
// Gives the same text for every index, so no numbered text in a layout can be missing and make
// create throw.
struct Strings : lyo::StringTable {
  std::optional<std::string> entry(int /*index*/) const override { return "确定"; }
};

int main() {
  const lyo::ModuleRegistry modules{{.sheetCache = std::make_shared<Sheets>(),
                                     .VykExtend = std::make_shared<lyo::ExtensionTable>(),
                                     .QvtString1 = std::make_shared<Strings>(),
                                     .QvtString2 = std::make_shared<Strings>()}};
  const lyo::LayoutResult strip = modules.load("res/vorpa_res/lyo/common/countDownCommon").create({});
  auto& time = strip.root->get<lyo::Label>("text_cur_time");
  time.text = "00:10:00";
  std::cout << time.name << " shows " << time.text << '\n';
}
