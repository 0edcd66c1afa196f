// What the library holds as a whole. A node that is lost, doubled or changed by a slip upsets one of these totals;
// a screen that is added or redesigned on purpose changes them, and then the figures here change with it.
#include <set>

#include "tests/support.h"
#include "tests/textures_of.h"
#include "tools/layoutview/dump.h"

namespace lyo {
namespace {

using view::Json;

class Inventory {
public:
  Inventory() {
    for (const std::string_view path : ModuleRegistry::paths()) add(path);
  }

  /// How many nodes of `kind`, or of any kind if that is empty, have a `field` in their dump that passes `test`.
  template <class Test>
  std::size_t count(std::string_view kind, const char* field, Test test) const {
    return std::ranges::count_if(nodes, [&](const Json& node) {
      return (kind.empty() || node["kind"].get<std::string_view>() == kind) && test(node.value(field, Json{}));
    });
  }

  std::vector<Json> nodes;
  std::set<std::string> folders, sheets, frames, files;
  std::size_t slottedLayouts = 0, slots = 0, sheetLoads = 0, stringReads = 0, tracks = 0, clips = 0;

private:
  void add(std::string_view path) {
    const Json dump = view::dump(path);
    folders.emplace(path.substr(0, path.rfind('/')));
    for (const Json& node : dump["nodes"]) {
      nodes.push_back(node);
      stringReads += node.value("text", "").starts_with('#');
    }
    slottedLayouts += !dump["slots"].empty();
    slots += dump["slots"].size();
    sheetLoads += dump["sheetLoads"].size();
    for (const Json& sheet : dump["sheetLoads"]) sheets.insert(sheet.get<std::string>());
    tracks += dump["animation"]["tracks"].size();
    clips += dump["animation"]["clips"].size();
    for (const auto& [name, source] : texturesOf(create(path))) {
      (source == TextureSource::frame ? frames : files).insert(name.string());
    }
  }
};

struct Total {
  std::string what;
  std::size_t counted;
  std::size_t expected;
};

TEST(Inventory, MeetsItsTotals) {
  const Inventory all;
  const auto with = [&](const std::string& kind, const char* field, const Json& wanted, std::size_t expected) {
    const auto isWanted = [&](const Json& value) { return value == wanted; };
    return Total{kind + " with " + field + ' ' + wanted.dump(), all.count(kind, field, isWanted), expected};
  };
  const auto withAny = [&](const std::string& kind, const char* field, std::size_t expected) {
    const auto isGiven = [](const Json& value) { return !value.is_null() && value != "" && value != 0; };
    return Total{kind + " with any " + field, all.count(kind, field, isGiven), expected};
  };
  const auto ofKind = [&](const char* kind, std::size_t expected) { return with("", "kind", kind, expected); };
  const auto anyWith = [&](const char* field, const Json& wanted, std::size_t expected) {
    return with("", field, wanted, expected);
  };

  // clang-format off
  const Total totals[] = {
      {"modules", ModuleRegistry::paths().size(), 290}, {"folders", all.folders.size(), 63},
      {"nodes", all.nodes.size(), 7533},                with("Node", "size", nullptr, 24),  // Bare roots.
      {"slotted layouts", all.slottedLayouts, 17},      {"slots", all.slots, 586},
      {"sheet loads", all.sheetLoads, 3289},            {"sheets", all.sheets.size(), 85},
      {"frames", all.frames.size(), 890},               {"image files", all.files.size(), 167},
      {"string-table reads", all.stringReads, 59},      {"tracks", all.tracks, 11}, {"clips", all.clips, 3},

      ofKind("Node", 482), ofKind("Panel", 1306), ofKind("List", 133), ofKind("ScrollArea", 8), ofKind("Pager", 2),
      ofKind("Image", 2462), ofKind("Button", 596), ofKind("CheckBox", 20), ofKind("ProgressBar", 65),
      ofKind("Sprite", 54), ofKind("Label", 2336), ofKind("DigitLabel", 62), ofKind("TextInput", 7),

      anyWith("visible", false, 443), with("Image", "visible", false, 199), with("Label", "visible", false, 138),
      with("Panel", "visible", false, 77), with("Button", "visible", false, 26),
      with("Panel", "touch", true, 1074), with("Image", "touch", true, 40), with("Button", "touch", false, 11),
      with("Pager", "touch", false, 1),
      anyWith("opacity", 255, 7533 - 35), anyWith("colour", {255, 255, 255}, 7533 - 26),
      anyWith("rotationSkew", {0, 0}, 7533 - 80),

      with("Node", "size", {1136, 640}, 163), anyWith("widthFractionOn", true, 128),
      anyWith("heightFractionOn", true, 107), anyWith("stretchWidthOn", true, 6), anyWith("stretchHeightOn", true, 13),
      anyWith("edgeX", 1, 20), anyWith("edgeX", 3, 11), anyWith("edgeY", 1, 5), anyWith("edgeY", 3, 15),

      with("Panel", "clipping", true, 28), withAny("Panel", "texture", 200), with("List", "clipping", true, 127),
      withAny("List", "texture", 16), withAny("List", "itemMargin", 52), with("List", "direction", 2, 17),
      with("List", "gravity", 2, 52), with("List", "gravity", 4, 5), with("List", "gravity", 5, 5),
      with("ScrollArea", "direction", 2, 3), with("ScrollArea", "bounce", true, 1),

      withAny("Image", "capInsets", 577), with("Image", "flipX", true, 21), with("Image", "flipY", true, 8),
      withAny("Button", "texture", 591), withAny("Button", "pressedTexture", 77),
      withAny("Button", "disabledTexture", 47), withAny("Button", "text", 236), with("Button", "flipX", true, 3),
      with("CheckBox", "selected", true, 13), with("ProgressBar", "percent", 100, 32),

      with("Label", "sizedByContent", false, 28), with("Label", "text", "", 66), with("Label", "font", nullptr, 2),
      with("Label", "alignX", 1, 127), with("Label", "alignY", 1, 104), withAny("Label", "outline", 53),
      withAny("Label", "shadow", 4), with("TextInput", "maxLengthOn", true, 4),
      with("Label", "fontSize", 14, 34), with("Label", "fontSize", 15, 22), with("Label", "fontSize", 16, 480),
      with("Label", "fontSize", 17, 167), with("Label", "fontSize", 18, 565), with("Label", "fontSize", 20, 714),
      with("Label", "fontSize", 22, 246), with("Label", "fontSize", 23, 17), with("Label", "fontSize", 24, 45),
      with("Label", "textColour", {50, 55, 59}, 143), with("Label", "textColour", {254, 250, 239}, 142),
      with("Label", "textColour", {78, 60, 42}, 133), with("Label", "textColour", {48, 128, 198}, 107),
      with("Label", "textColour", {127, 78, 45}, 80),
  };
  // clang-format on
  for (const auto& [what, counted, expected] : totals) EXPECT_EQ(counted, expected) << what;
}

}  // namespace
}  // namespace lyo
