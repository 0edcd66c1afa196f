// draw FILE: draws the countdown strip as the tool does, on a grey ground, and writes it to FILE as a PNG picture.
#include <csignal>
#include <iostream>

#include "layout_model/module_registry.h"
#include "platform/canvas.h"
#include "platform/painter.h"

struct Strings : lyo::StringTable {
  std::optional<std::string> entry(int /*index*/) const override { return "确定"; }
};

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draw FILE\n";
    return 2;
  }
  // Past a limit on the size of files, the write then fails with "File too large" instead of the process being ended.
  std::signal(SIGXFSZ, SIG_IGN);

  // With no folder given, it reads no file and draws stand-ins. It is also the cache that the layouts load sheets into.
  const auto resources = std::make_shared<lyo::platform::Resources>();
  const lyo::ModuleRegistry modules{{.sheetCache = resources,
                                     .VykExtend = std::make_shared<lyo::ExtensionTable>(),
                                     .QvtString1 = std::make_shared<Strings>(),
                                     .QvtString2 = std::make_shared<Strings>()}};
  const lyo::LayoutResult strip = modules.load("res/vorpa_res/lyo/common/countDownCommon").create({});
  strip.root->get<lyo::Label>("text_cur_time").text = "00:10:00";

  // A new bitmap is transparent; the tool fills it with this grey before it paints.
  const lyo::Size size = strip.root->size();
  lyo::platform::Bitmap picture{static_cast<int>(size.width), static_cast<int>(size.height)};
  lyo::platform::Canvas{picture}.fill(lyo::platform::Box::of(size), {lyo::Colour{156, 159, 164}});
  lyo::platform::paint(*strip.root, *resources, picture);
  try {
    picture.writePng(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  std::cout << "wrote the countdown strip, " << picture.width() << " x " << picture.height() << " pixels\n";
}
