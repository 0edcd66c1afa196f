#include <iostream>

#include "layout_model/module_registry.h"
#include "platform/touch.h"

struct Strings : lyo::StringTable {
  std::optional<std::string> entry(int /*index*/) const override { return "确定"; }
};

int main() {
  // With no folder given, it reads no file and draws stand-ins. It is also the cache that the layouts load sheets into.
  const auto resources = std::make_shared<lyo::platform::Resources>();
  const lyo::ModuleRegistry modules{{.sheetCache = resources,
                                     .VykExtend = std::make_shared<lyo::ExtensionTable>(),
                                     .QvtString1 = std::make_shared<Strings>(),
                                     .QvtString2 = std::make_shared<Strings>()}};
  // The chat settings, where every box starts ticked. "CheckBox_1" receives the trumpet channel.
  const lyo::LayoutResult settings = modules.load("res/vorpa_res/lyo/chat/chat_setup").create({});
  auto& trumpet = settings.root->get<lyo::CheckBox>("CheckBox_1");

  // Where the box stands, in the coordinates of the root's parent, which a touch is given in too.
  const auto placed = lyo::platform::placeBelow(*settings.root, trumpet, *resources);
  if (!placed) {
    std::cerr << "CheckBox_1 is not shown\n";
    return 1;
  }
  const lyo::Vec2 middle = placed->toView(lyo::Vec2{placed->size.width / 2, placed->size.height / 2});

  lyo::platform::Touch finger{settings.root, middle, *resources};
  const std::shared_ptr<lyo::Node> tapped = finger.lift();
  std::cout << (tapped ? tapped->name.string() : "nothing") << " tapped at " << middle.x << ", " << middle.y << ", now "
            << (trumpet.selected ? "ticked" : "unticked") << '\n';
}
