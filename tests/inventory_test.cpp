// What the library holds as a whole. A node that is lost, doubled or changed by a slip upsets one of these totals;
// a screen that is added or redesigned on purpose changes them, and then the figures here change with it.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "tests/support.h"
#include "tests/textures_of.h"
#include "tools/layoutview/dump.h"

namespace lyo {
namespace {

using view::Json;

// The returned comparison reads the string held inside the node without copying it. The node must
// carry a kind, because indexing a const Json by a key it lacks is not checked at run time in
// ordinary builds.
bool is(const Json& node, std::string_view kind) { return node["kind"].get<std::string_view>() == kind; }

/// The folder of a frame or file path, up to its last slash.
std::string folderOf(std::string_view path) { return std::string{path.substr(0, path.rfind('/'))}; }

// The fields of a layout rule that a bare root lacks. add() puts null under each one that a node
// does not have, so the tests below may index them on any gathered node without first asking
// whether they exist. A rule field that a test indexes directly on nodes of any kind has to be
// listed here.
constexpr const char* ruleFields[] = {
    "size",
    "xFractionOn",
    "yFractionOn",
    "xFraction",
    "yFraction",
    "widthFractionOn",
    "heightFractionOn",
    "widthFraction",
    "heightFraction",
    "edgeX",
    "edgeY",
    "marginLeft",
    "marginRight",
    "marginTop",
    "marginBottom",
    "stretchWidthOn",
    "stretchHeightOn",
};

// Walks the registered layouts once and keeps two things: a flat, annotated copy of their nodes,
// which the tests filter as they like, and running totals for what is hard to work out from single
// nodes. The totals are only written while the object is being built; afterwards it is read
// through a const reference.
class Inventory {
public:
  // The whole gathering happens here, so an Inventory is complete as soon as it exists. add()
  // relies on layouts arriving one after another, since it finds the current layout's nodes at the
  // tail of the shared list.
  Inventory() {
    for (const std::string_view path : ModuleRegistry::paths()) add(path);
  }

  /// How many nodes of `kind`, or of any kind if that is empty, have a `field` in their dump that passes `test`.
  template <class Test>
  std::size_t count(std::string_view kind, const char* field, Test test) const {
    // A node without the field hands null to the test, so a test given here must cope with null.
    // The kind is compared first, and an empty kind skips that comparison altogether.
    return std::ranges::count_if(
        nodes, [&](const Json& node) { return (kind.empty() || is(node, kind)) && test(node.value(field, Json{})); });
  }

  /// Every node, with its layout's path under "module", the kind of its parent under "parentKind" and the kinds of
  /// its children under "children". A bare root, which has no layout rule, holds null in the rule's fields.
  std::vector<Json> nodes;
  // Keyed by the folder part of the short path, with upper and lower case kept apart. The values
  // add up to the number of layouts, because add() raises exactly one entry per layout.
  std::map<std::string, std::size_t> modulesIn;
  // Distinct names across the whole library, however often each is loaded or shown. Sheets come
  // from the load lists in the dumps; frames and files come from the textures of the built
  // layouts.
  std::set<std::string> sheets, frames, files;
  // Sums over the layouts. A layout counts as slotted when its dump lists at least one slot, and
  // then slottedNodes takes in all its nodes, not just those with a slot. Sheet loads are counted
  // with their repeats.
  std::size_t slottedLayouts = 0, slots = 0, slottedNodes = 0, sheetLoads = 0, stringReads = 0, tracks = 0, clips = 0;
  // textureKeys counts keys in tracks of kind "texture" only. evenSpeed counts layouts whose
  // animation runs at time speed 1, and the empty animations are a part of those.
  std::size_t textureKeys = 0, emptyAnimations = 0, evenSpeed = 0;
  // Figures about names within one layout; equal names in two different layouts do not meet here.
  // sharedNames and siblingRepeatNodes count nodes, casePairs counts lower-case forms, and
  // siblingRepeats counts groups of one parent and one name.
  std::size_t sharedNames = 0, layoutsSharingNames = 0, casePairs = 0, siblingRepeats = 0, siblingRepeatNodes = 0;
  // Nodes with at least one ancestor of the same name. A node counts once even if several
  // ancestors share its name.
  std::size_t namesakeAncestors = 0;
  // Gathered by parkOutside() for layouts whose root is exactly 1136 by 640. The hidden ones are a
  // part of the outside ones, not an addition to them.
  std::size_t parkedOutside = 0, parkedHidden = 0, layoutsParking = 0;
  // Each counts rules, not fields: a rule with all four margins off raises offMargins by one, the
  // same as a rule with a single margin off.
  std::size_t offMargins = 0, offFractions = 0;
  // Sheet loads by the sheet they bring, set against the frame that follows them.
  std::size_t loadsOfOwnSheet = 0, loadsOfSheetAbove = 0, blueArrowViaFirst = 0, blueArrowViaSecond = 0;
  // Short layout paths, kept as sets so that a layout with several such loads is listed once.
  std::set<std::string> blueArrowViaFirstLayouts, noSheetLayouts;
  // For each sheet, which layouts and which folders load it. Repeated loads by one layout collapse
  // here, while loadsOf keeps them: the first common sheet has 1424 loads but only 202 layouts.
  std::map<std::string, std::set<std::string>> layoutsLoading, foldersLoading;
  std::map<std::string, std::size_t> loadsOf;

private:
  /// The size that a node's fractions and margins are measured against.
  static std::array<double, 2> referenceOf(const Json& parent) {
    // What lies in a ScrollArea is placed on its inner area, which may be larger than its visible
    // size, so that is the measure to use. The reference may bind to a temporary here, and binding
    // it to this local keeps that temporary alive until the end of the function.
    const Json& size = is(parent, "ScrollArea") ? parent["innerSize"] : parent.value("size", Json{});
    // A bare root has no size. Returning zeros lets checkRules() go on and test the margins
    // against 0, and it leaves out the fractions by itself.
    if (size.is_null()) return {0, 0};
    return {size[0].get<double>(), size[1].get<double>()};
  }

  /// Counts the rules whose margins or fractions do not follow from position, anchor, size and reference size.
  void checkRules(const Json& own) {
    // Starts at 1 because entry 0 is the root, which has no parent to be measured against.
    for (std::size_t i = 1; i < own.size(); ++i) {
      const Json& node = own[i];
      // The parent is stored as an index into the same layout's list, not as an index into the
      // gathered nodes.
      const auto [across, up] = referenceOf(own[node["parent"].get<std::size_t>()]);
      const double x = node["position"][0], y = node["position"][1], w = node["size"][0], h = node["size"][1];
      // The position says where the anchor point lies, so the box edge is found by stepping back
      // by the anchored share of the size. With x 100, anchor 0.5 and width 40 the left edge is
      // 80; in a parent 200 wide the right margin is then 200 - 80 - 40 = 80.
      const double left = x - node["anchor"][0].get<double>() * w, bottom = y - node["anchor"][1].get<double>() * h;
      // Compares the figure written in the rule with the one worked out here, by absolute
      // distance. The bound is passed in because margins are pixels and fractions are shares,
      // which need different tolerances.
      const auto near = [](const Json& written, double worked, double within) {
        return std::abs(written.get<double>() - worked) <= within;
      };
      // The negated result is added as 0 or 1, so one rule adds at most one. This runs before the
      // check for a zero reference size because margins involve no division and can be tested even
      // under a bare root.
      offMargins += !(near(node["marginLeft"], left, 0.003) && near(node["marginRight"], across - left - w, 0.003) &&
                      near(node["marginBottom"], bottom, 0.003) && near(node["marginTop"], up - bottom - h, 0.003));
      // A fraction of a zero length has no value to compare with, and dividing would give infinity
      // or NaN. One zero side is enough to leave out all four fractions of the rule.
      if (across == 0 || up == 0) continue;
      // Half a unit of the fourth decimal is the most that rounding to four decimals can move a
      // value; the extra 1e-9 absorbs floating-point error at exactly half. A third written as
      // 0.3333 is off by about 0.000033 and passes, while 0.3332 is off by about 0.000133 and does
      // not.
      constexpr double fourDecimals = 0.00005 + 1e-9;
      // The position fractions use the anchor point itself, not the box edge that the margins use.
      // A node at x 100 in a parent 200 wide has the fraction 0.5 whatever its anchor and width
      // are.
      offFractions += !(
          near(node["xFraction"], x / across, fourDecimals) && near(node["yFraction"], y / up, fourDecimals) &&
          near(node["widthFraction"], w / across, fourDecimals) && near(node["heightFraction"], h / up, fourDecimals));
    }
  }

  /// Counts the top-most nodes of a full-canvas layout whose box (turning ignored) lies wholly off the canvas,
  /// leaving out what lies in lists, scroll areas and pagers.
  void parkOutside(const Json& own) {
    // A node's box in canvas coordinates, built up from its parent's. The defaults describe the
    // root: its corner at the origin, unscaled, on the canvas and not in a scrolling container.
    struct Placed {
      double x = 0, y = 0, scaleX = 1, scaleY = 1;  // Where the node's lower left corner lies, and its scale.
      bool outside = false, scrolled = false;
    };
    // Made at full length before the loop, so that the references to parent and box below stay
    // valid. Entry 0 keeps its defaults, which means that the root's own position, anchor and
    // scale play no part.
    std::vector<Placed> placed(own.size());
    std::size_t found = 0;
    // Relies on a parent standing before its children in the list. Were a child to come first, it
    // would read its parent's untouched defaults and be placed as if it hung from the root.
    for (std::size_t i = 1; i < own.size(); ++i) {
      const Json& node = own[i];
      const std::size_t up = node["parent"].get<std::size_t>();
      const Placed& parent = placed[up];
      Placed& box = placed[i];
      const double w = node["size"][0], h = node["size"][1];
      // Scales multiply down the tree, so this is the scale from the node's own units to canvas
      // units. It has to be set before the corner is worked out, since the anchor offset below
      // uses it.
      box.scaleX = parent.scaleX * node["scale"][0].get<double>();
      box.scaleY = parent.scaleY * node["scale"][1].get<double>();
      // The position is given in the parent's units and takes the parent's scale, while the anchor
      // offset is in the node's units and takes the combined scale. With the parent at 100 and
      // scale 2, and the node at 50 with scale 0.5, anchor 0.5 and width 40: 100 + 2 * 50 - 1 *
      // 0.5 * 40 = 180.
      box.x = parent.x + parent.scaleX * node["position"][0].get<double>() -
              box.scaleX * node["anchor"][0].get<double>() * w;
      box.y = parent.y + parent.scaleY * node["position"][1].get<double>() -
              box.scaleY * node["anchor"][1].get<double>() * h;
      // A negative scale puts the far corner left of the near one, so the two are sorted before
      // use. The braces matter: with a list minmax returns values, while its two-argument form
      // returns references, which would dangle on the computed sum.
      const auto [left, right] = std::minmax({box.x, box.x + box.scaleX * w});
      const auto [bottom, top] = std::minmax({box.y, box.y + box.scaleY * h});
      // A box that only touches the edge counts as outside. So does a box of width 0 standing at x
      // 0, as its right side is 0 as well.
      box.outside = right <= 0 || left >= 1136 || top <= 0 || bottom >= 640;
      // The flag is handed down, so a node counts as scrolled at any depth below a list, scroll
      // area or pager, not just as its direct child. The container itself is not scrolled by its
      // own kind and can still be counted.
      box.scrolled = parent.scrolled || is(own[up], "List") || is(own[up], "ScrollArea") || is(own[up], "Pager");
      // Skipping nodes whose parent is outside as well keeps a parked group from being counted
      // once per member. Only the direct parent is looked at: a node outside the canvas under a
      // parent that lies on it counts in its own right.
      if (box.outside && !box.scrolled && !parent.outside) {
        ++found;
        // Looks at the node's own flag alone; a hidden ancestor does not make it count as hidden.
        parkedHidden += node["visible"] == false;
      }
    }
    parkedOutside += found;
    // Adds one per layout, whatever number of nodes was found in it.
    layoutsParking += found > 0;
  }

  // Adds one layout to the nodes and totals. It runs in two passes over the dump: the first copies
  // the nodes and collects their names, the second fills in the children, which needs the copies
  // in place. Sheets, animation and textures follow, and for the textures the layout is actually
  // built.
  void add(std::string_view path) {
    // The folder is the short path up to its last slash. A path without a slash would be its own
    // folder, because a search that finds nothing makes the cut run to the end of the string.
    const std::string module = view::shortName(path), folder = folderOf(module);
    ++modulesIn[folder];
    const Json dump = view::dump(path);
    // A reference into dump, which stays in scope to the end of the function. The parent indices
    // used below count within this list.
    const Json& own = dump["nodes"];
    std::map<std::string, std::size_t> names;
    // Groups the exact spellings of a name under its lower-case form, so that names such as node_1
    // and Node_1 in one layout end up in one set of two.
    std::map<std::string, std::set<std::string>> spellings;
    // Keyed by parent index and name together, so equal names under different parents stay apart.
    std::map<std::pair<Json, std::string>, std::size_t> siblings;
    for (const Json& node : own) {
      // The dump is const, so the extra fields go onto a copy. Code that needs the original
      // indices keeps using own.
      Json annotated = node;
      annotated["module"] = module;
      // Null for the root, so a test on parentKind simply fails for it.
      annotated["parentKind"] = node["parent"].is_null() ? Json{} : own[node["parent"].get<std::size_t>()]["kind"];
      // Left empty for now. The kinds are pushed in by the loop further down, once the copies of
      // the whole layout exist.
      annotated["children"] = Json::array();
      // emplace leaves a key alone if it is already there, so real values survive and only missing
      // ones become null. A plain assignment would wipe the rules of all nodes.
      for (const char* field : ruleFields) annotated.emplace(field, nullptr);
      nodes.push_back(std::move(annotated));
      // A text that begins with '#' stands for a string-table entry. A node with no text field
      // reads as empty text and adds nothing.
      stringReads += node.value("text", "").starts_with('#');
      const auto name = node["name"].get<std::string>();
      ++names[name];
      std::string lower = name;
      // The unsigned char parameter is needed because tolower has undefined behaviour for negative
      // values, which a plain char can hold for bytes above 127.
      std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
      spellings[lower].insert(name);
      // The root is left out, as it has no parent to share with a sibling.
      if (!node["parent"].is_null()) ++siblings[{node["parent"], name}];
      // Climbs from parent to parent until the root's null ends the loop. The break after the
      // first match keeps the total a count of nodes rather than of matching pairs.
      for (Json parent = node["parent"]; !parent.is_null(); parent = own[parent.get<std::size_t>()]["parent"]) {
        if (own[parent.get<std::size_t>()]["name"] == node["name"]) {
          ++namesakeAncestors;
          break;
        }
      }
    }
    // The list holds all layouts so far, with this one's nodes last, so this is where its entry 0
    // went. With 100 nodes gathered before and 5 of its own, the size is 105 and first is 100.
    const std::size_t first = nodes.size() - own.size();
    for (std::size_t i = 1; i < own.size(); ++i) {
      // Shifts the parent's index by first to reach the annotated copy. A node with parent 1 in a
      // layout that starts at 100 is noted on entry 101. Children keep the order of the dump.
      nodes[first + own[i]["parent"].get<std::size_t>()]["children"].push_back(own[i]["kind"]);
    }
    checkRules(own);
    // Off the canvas only has a fixed meaning when the root fills it, so rows, pages and the 1136
    // by 750 layout are left out. A bare root yields null here and does not match.
    if (own[0].value("size", Json{}) == Json{1136, 640}) parkOutside(own);
    std::size_t shared = 0;
    // Adds the full number of nodes that bear a repeated name: a name on three nodes adds 3, not
    // 2.
    for (const auto& [name, times] : names) shared += times > 1 ? times : 0;
    sharedNames += shared;
    layoutsSharingNames += shared > 0;
    // One per lower-case form with more than one spelling. Three spellings of one name would also
    // add just one.
    for (const auto& [lower, spelt] : spellings) casePairs += spelt.size() > 1;
    // The group total and the node total check each other. The stated 5 groups with 11 nodes can
    // only be four groups of two and one of three.
    for (const auto& [place, times] : siblings) {
      siblingRepeats += times > 1;
      siblingRepeatNodes += times > 1 ? times : 0;
    }

    slottedLayouts += !dump["slots"].empty();
    slots += dump["slots"].size();
    // Takes the layout's whole node count as soon as it has any slot, which is why this total is
    // larger than the number of slots: 653 against 586.
    slottedNodes += dump["slots"].empty() ? 0 : own.size();
    sheetLoads += dump["sheetLoads"].size();
    // Holds the layouts that need no sheet at all; the rest appear in layoutsLoading under at
    // least one sheet.
    if (dump["sheetLoads"].empty()) noSheetLayouts.insert(module);
    // Goes over the loads with repeats. The sets swallow the repeats and loadsOf counts them, so
    // the sum of loadsOf equals sheetLoads.
    for (const Json& sheet : dump["sheetLoads"]) {
      sheets.insert(sheet.get<std::string>());
      layoutsLoading[sheet.get<std::string>()].insert(module);
      foldersLoading[sheet.get<std::string>()].insert(folder);
      ++loadsOf[sheet.get<std::string>()];
    }
    const Json& animation = dump["animation"];
    tracks += animation["tracks"].size();
    clips += animation["clips"].size();
    for (const Json& track : animation["tracks"]) textureKeys += track["kind"] == "texture" ? track["keys"].size() : 0;
    // All four conditions have to hold: no duration, time speed 1, no tracks and no clips. A
    // layout with an unusual speed is therefore not empty even if nothing moves in it.
    emptyAnimations += animation["duration"] == 0 && animation["timeSpeed"] == 1 && animation["tracks"].empty() &&
                       animation["clips"].empty();
    evenSpeed += animation["timeSpeed"] == 1;

    // These names come from the built layout instead of its dump, so this step also makes sure
    // that the layout can be created.
    const std::vector<Texture> textures = texturesOf(create(path));
    // Anything that does not come from a sheet frame is put with the files, so a further kind of
    // source would land there too.
    for (const auto& [name, source] : textures) (source == TextureSource::frame ? frames : files).insert(name.string());
    for (const auto& [frame, sheet] : framesWithLoads(textures, dump["sheetLoads"].get<std::vector<std::string>>())) {
      const std::string frameFolder = folderOf(frame);
      // Rebuilds the sheet name from the frame's folder: a frame in vorpa_res/ui/common_ belongs
      // to vorpa_res/ui/common_/0.plist.
      loadsOfOwnSheet += sheet == frameFolder + "/0.plist";
      // For frames kept in a sub-folder of their sheet. The frame
      // vorpa_res/ui/common_/fabao_icon/fabao_1.png lies in common_/fabao_icon, and one folder up
      // gives vorpa_res/ui/common_/0.plist.
      loadsOfSheetAbove += sheet == folderOf(frameFolder) + "/0.plist";
      // This frame lies in common_2, so a load of the common_ sheet for it is neither its own
      // sheet nor the one above. The figures close over it: 3154 own, 100 above and 35 of this
      // sort make the 3289 loads, while loads through common_2 are already among the 3154.
      if (frame == "vorpa_res/ui/common_2/common2_buleArrow.png") {
        if (sheet == "vorpa_res/ui/common_/0.plist") {
          ++blueArrowViaFirst;
          blueArrowViaFirstLayouts.insert(module);
        }
        blueArrowViaSecond += sheet == "vorpa_res/ui/common_2/0.plist";
      }
    }
  }
};

// One figure to check. The order of the members matters, because the tests fill it by position and
// expectTotals() unpacks it by position. Nothing is compared until expectTotals() gets it.
struct Total {
  std::string what;
  std::size_t counted;
  std::size_t expected;
};

/// The lowest and highest of some values, against the range stated for them.
struct Extent {
  // Filled by extent() and compared by the Placement test. The four numbers are unpacked by
  // position there, so the found pair has to stay before the stated pair.
  std::string what;
  double lowest, highest;
  double statedLowest, statedHighest;
};

/// The whole library, gathered once for all the tests below.
const Inventory& inventory() {
  // Built on the first call and shared by the later ones, so the cost of creating the layouts is
  // paid once per run. It is const because a change made by one test would show up in the next.
  static const Inventory all;
  return all;
}

/// Reports each total that differs from the figure stated for it.
void expectTotals(const std::vector<Total>& totals) {
  // ADD_FAILURE does not stop the test, so a single run lists all the figures that are off. That
  // is what makes it practical to update them after an intended change to a screen.
  for (const auto& [what, counted, expected] : totals) {
    if (counted != expected) ADD_FAILURE() << what << ": found " << counted << ", stated " << expected;
  }
}

/// Nodes of `kind`, or of any kind if that is empty, whose `field` is `wanted`.
Total with(const std::string& kind, const char* field, const Json& wanted, std::size_t expected) {
  // Json compares numbers by value, so a stored 1.0 matches a wanted 1. A wanted null matches both
  // a field that holds null and a field that is missing. The capture by reference is fine because
  // count() uses the test before with() returns.
  const auto isWanted = [&](const Json& value) { return value == wanted; };
  return Total{(kind.empty() ? "nodes" : kind) + " with " + field + ' ' + wanted.dump(),
               inventory().count(kind, field, isWanted), expected};
}

/// Nodes of `kind`, or of any kind if that is empty, with a `field` that is not null, empty or 0.
Total withAny(const std::string& kind, const char* field, std::size_t expected) {
  // An array counts as given whatever it holds: a shadow of {255, 0, 0, 255, 0, 0, 0} passes
  // although its offsets are 0. A missing field arrives as null and does not pass.
  const auto isGiven = [](const Json& value) { return !value.is_null() && value != "" && value != 0; };
  return Total{(kind.empty() ? "nodes" : kind) + " with any " + field, inventory().count(kind, field, isGiven),
               expected};
}

/// Nodes of any kind whose `field` is `wanted`.
Total anyWith(const char* field, const Json& wanted, std::size_t expected) { return with("", field, wanted, expected); }

using Test = std::function<bool(const Json&)>;

// For what one field cannot say: nodes that pass `test`, the layouts that hold at least one of them, and the
// distinct values of a field among them.
Total where(std::string what, const Test& test, std::size_t expected) {
  // The cast is needed because count_if returns a signed number, which a braced initialiser will
  // not turn into an unsigned one by itself.
  return Total{std::move(what), static_cast<std::size_t>(std::ranges::count_if(inventory().nodes, test)), expected};
}

// Counts layouts rather than nodes by collecting their paths in a set, so several matches in one
// layout add one.
Total layoutsWhere(const std::string& what, const Test& test, std::size_t expected) {
  std::set<std::string> layouts;
  for (const Json& node : inventory().nodes) {
    if (test(node)) layouts.insert(node["module"].get<std::string>());
  }
  return Total{"layouts with " + what, layouts.size(), expected};
}

// Counts different values of a field among the nodes that pass. The field is indexed directly, so
// the test has to let through only nodes that have it; kind() or given() does that in the calls
// below.
Total distinct(const std::string& what, const char* field, const Test& test, std::size_t expected) {
  std::set<std::string> values;
  for (const Json& node : inventory().nodes) {
    // Values are told apart by their written form. A whole number stored as an integer and the
    // same number stored as a floating-point value would count as two.
    if (test(node)) values.insert(node[field].dump());
  }
  return Total{"distinct " + what, values.size(), expected};
}

// Tests of a node, to combine.
auto kind(std::string_view wanted) {
  // The lambda copies the string_view but not the characters behind it, so the name passed in must
  // outlive the test. The calls here use string literals, which do.
  return [=](const Json& node) { return is(node, wanted); };
}

// Both tests are copied into the result. The order matters: the second runs only if the first
// passes, so a kind test placed first lets the second index fields that only that kind has, such
// as a List's gravity.
auto both(Test first, Test second) {
  return [=](const Json& node) { return first(node) && second(node); };
}

// The wanted value is copied into the lambda, so a temporary such as {0, 0} may be passed. A
// missing field reads as null and equals only a wanted null.
auto equals(const char* field, const Json& wanted) {
  return [=](const Json& node) { return node.value(field, Json{}) == wanted; };
}

auto given(const char* field) {
  return [=](const Json& node) {
    const Json value = node.value(field, Json{});
    // The same rule as in withAny(), in a form that both(), distinct() and layoutsWhere() can
    // take. A change to one should be made to the other, or the figures stop meaning the same
    // thing.
    return !value.is_null() && value != "" && value != 0;
  };
}

// A node without a text field reads as the empty string, so the callers can search or measure the
// result for any kind of node.
std::string text(const Json& node) { return node.value("text", std::string{}); }

// Textures are written with their source as a prefix, and null means none. The check for a string
// comes first because reading null as a string would throw. Callers wrap this in a lambda: a Test
// passes just the node, and a default argument is lost when the function is handed over by name.
bool frame(const Json& node, const char* field = "texture") {
  return node.value(field, Json{}).is_string() && node[field].get<std::string_view>().starts_with("frame:");
}

bool file(const Json& node, const char* field = "texture") {
  return node.value(field, Json{}).is_string() && node[field].get<std::string_view>().starts_with("file:");
}

bool isRoot(const Json& node) { return node["parent"].is_null(); }

// Gives null both for a node without the field and for one whose field is null, so callers need a
// single check.
Json insetsOf(const Json& node) { return node.value("capInsets", Json{}); }

bool negativeInsets(const Json& node) {
  // Null has no elements to go through, so a node without insets gives false instead of an error.
  return std::ranges::any_of(insetsOf(node), [](const Json& value) { return value < 0; });
}

/// The lowest and highest of the numbers in `fields`, or in their elements, that `counts` lets in.
Extent extent(std::string what, std::initializer_list<const char*> fields, const Test& counts, double lowest,
              double highest) {
  // Starts reversed, so that the first number sets both ends. If no number gets through, the
  // infinities remain and lie outside any stated range, so an empty selection is reported rather
  // than passed over.
  Extent range{std::move(what), INFINITY, -INFINITY, lowest, highest};
  const auto take = [&](const Json& value) {
    // Drops the nulls, which come from missing fields and from the rule fields of bare roots. A
    // filter such as "not 1" lets null through, so this check cannot be left to the filters.
    if (!value.is_number()) return;
    range.lowest = std::min(range.lowest, value.get<double>());
    range.highest = std::max(range.highest, value.get<double>());
  };
  for (const Json& node : inventory().nodes) {
    for (const char* field : fields) {
      const Json value = node.value(field, Json{});
      // Arrays are taken apart and filtered element by element. A scale of {1, 0.5} thus offers 1
      // and 0.5 separately, and one of them may count without the other.
      if (value.is_array()) {
        for (const Json& element : value) {
          if (counts(element)) take(element);
        }
      } else if (counts(value)) {
        take(value);
      }
    }
  }
  return range;
}

// Checks the size of the library, its roots, animations and kinds, and then the layouts in each
// folder. A layout that is added or lost shows up here in several places at once.
TEST(Inventory, HoldsItsModulesRootsAndKinds) {
  const Inventory& all = inventory();
  const auto ofKind = [](const char* kind, std::size_t expected) { return with("", "kind", kind, expected); };
  // Builds a test on the width and height of sized roots. Bare roots are turned away before their
  // null size is indexed, and the given test is copied so that it outlives this call.
  const auto rootSized = [&](auto test) {
    return [=](const Json& node) {
      if (!isRoot(node) || node["size"].is_null()) return false;
      return test(node["size"][0].get<double>(), node["size"][1].get<double>());
    };
  };
  // Several figures tie together. The kinds add up to the 7533 nodes, the 24 bare and 266 sized
  // roots make the 290 modules, and the 482 Nodes are those 290 roots plus the 192 anchor slots of
  // the next test. The list is not const because the folders are appended below.
  std::vector<Total> totals{
      // The library: modules, their folders, and the two root forms with their design sizes.
      {"modules", ModuleRegistry::paths().size(), 290},
      {"folders", all.modulesIn.size(), 63},
      {"nodes", all.nodes.size(), 7533},
      with("Node", "size", nullptr, 24),  // Bare roots.
      where("sized roots", rootSized([](double, double) { return true; }), 266),
      with("Node", "size", {1136, 640}, 163),
      with("Node", "size", {1136, 750}, 1),
      distinct("design sizes", "size", both(isRoot, given("size")), 82),
      where("pages 788 to 1090 wide and 368 to 640 tall",
            rootSized([](double w, double h) { return w >= 788 && w <= 1090 && h >= 368 && h <= 640; }), 20),
      where("rows at least twice as wide as tall and at most 152 tall",
            rootSized([](double w, double h) { return w >= 2 * h && h <= 152; }), 35),

      // Slotted layouts and the animation.
      {"slotted layouts", all.slottedLayouts, 17},
      {"slots", all.slots, 586},
      {"nodes of slotted layouts", all.slottedNodes, 653},
      {"tracks", all.tracks, 11},
      {"clips", all.clips, 3},
      {"texture keys", all.textureKeys, 16},
      {"empty animations", all.emptyAnimations, 284},
      {"animations at time speed 1", all.evenSpeed, 287},

      // Kinds.
      ofKind("Node", 482),
      ofKind("Panel", 1306),
      ofKind("List", 133),
      ofKind("ScrollArea", 8),
      ofKind("Pager", 2),
      ofKind("Image", 2462),
      ofKind("Button", 596),
      ofKind("CheckBox", 20),
      ofKind("ProgressBar", 65),
      ofKind("Sprite", 54),
      ofKind("Label", 2336),
      ofKind("DigitLabel", 62),
      ofKind("TextInput", 7),
  };

  // Modules by folder.
  const std::pair<const char*, std::size_t> folders[] = {
      {"accumulate", 2},
      {"achievement_way", 4},
      {"activity", 14},
      {"activityex", 5},
      {"ancient", 3},
      {"anqitehui", 2},
      {"bag", 11},
      {"bagua_taiji", 3},
      {"baguadigong", 1},
      {"beast", 2},
      {"bf_charge_rank", 4},
      {"bossbuff", 1},
      {"bossDoubleDown", 1},
      {"bowArrow", 2},
      {"caishenjubao", 2},
      {"cangjingge", 5},
      {"challenge_fuben", 6},
      {"changeAvatar", 5},
      {"chat", 9},
      {"chenghao", 2},
      {"chongzhihaoli", 1},
      {"circleShowWin", 1},
      {"climbtower", 7},
      {"clothes", 3},
      {"cloud_buy", 3},
      {"comboActivity", 1},
      {"common", 7},
      {"CommonWin", 1},
      {"compose", 1},
      {"consume_gift", 1},
      {"consume_rank", 4},
      {"create_role", 2},
      {"criticalday", 1},
      {"crossServerCcj", 5},
      {"CutePet", 15},
      {"dailyrecharge", 1},
      {"dengfengzhaoji", 4},
      {"DengXianGe", 2},
      {"diaochawenjuan", 1},
      {"doubleEleven", 2},
      {"doubleenergy", 1},
      {"dragonBless", 1},
      {"dujie", 4},
      {"equip", 27},
      {"equipXianJieHuiXing", 8},
      {"everyDayActivity", 1},
      {"everydayrecharge", 4},
      {"fabao", 23},
      {"fabaofb", 5},
      {"fabaoMagic", 1},
      {"fengyinyaoshou", 1},
      {"festivalActivity", 17},
      {"firsttopup", 2},
      {"FlowerActivity", 7},
      {"fuben", 10},
      {"fubenhall", 1},
      {"fuli", 16},
      {"functionalPreview", 2},
      {"gaoguadenglong", 2},
      {"godbiggift", 1},
      {"GodDevilTreasure", 3},
      {"godWarehouse", 2},
      {"RechargeFeedback", 4},
  };
  for (const auto& [folder, modules] : folders) {
    // A folder that is gone counts as 0 and is reported like any other difference, instead of
    // reading past the end of the map. A folder that is new is not looked up here; it shows in the
    // total of 63 folders, and its layouts in the total of 290 modules.
    const auto found = all.modulesIn.find(folder);
    totals.push_back({std::string{"modules in "} + folder, found == all.modulesIn.end() ? 0 : found->second, modules});
  }
  expectTotals(totals);
}

// Checks the properties that nodes of all kinds share, then the names, then the size-less Nodes
// that mark places under Panels.
TEST(Inventory, PropertiesNamesAndAnchorSlots) {
  const Inventory& all = inventory();
  // A Node that is not a root. The kind alone is not enough, as the roots are Nodes too.
  const auto anchorSlot = [&](const Json& node) { return is(node, "Node") && !isRoot(node); };
  // The shortest length starts at the largest possible value so that the first name replaces it.
  std::size_t shortest = SIZE_MAX, longest = 0, leadingDigits = 0;
  for (const Json& node : all.nodes) {
    const auto name = node["name"].get<std::string_view>();
    shortest = std::min(shortest, name.size());
    longest = std::max(longest, name.size());
    // Needs a name of at least one character, since front() on an empty one is undefined. The cast
    // keeps isdigit within the values it accepts.
    leadingDigits += std::isdigit(static_cast<unsigned char>(name.front())) != 0;
  }

  // The parts account for their wholes. The hidden nodes are 199 Images, 138 Labels, 77 Panels, 26
  // Buttons and 3 CheckBoxes, together 443. The 35 faded ones are 25 Images, 8 Panels and 2
  // Labels, and the 26 tinted ones are 16 Images, 1 Button, 2 Sprites and the 7 TextInputs.
  const std::vector<Total> totals{
      // Common properties: hidden, faded, tinted, turned and scaled nodes, and who takes touches.
      anyWith("visible", false, 443),
      layoutsWhere("hidden nodes", equals("visible", false), 122),
      with("Image", "visible", false, 199),
      with("Label", "visible", false, 138),
      with("Panel", "visible", false, 77),
      with("Button", "visible", false, 26),
      with("CheckBox", "visible", false, 3),
      anyWith("opacity", 255, 7533 - 35),
      where("Images not opaque", both(kind("Image"), [](const Json& n) { return n["opacity"] != 255; }), 25),
      where("Panels not opaque", both(kind("Panel"), [](const Json& n) { return n["opacity"] != 255; }), 8),
      with("Panel", "opacity", 0, 4),
      with("Label", "opacity", 229, 2),
      anyWith("colour", {255, 255, 255}, 7533 - 26),
      where("Images tinted",
            both(kind("Image"),
                 [](const Json& n) {
                   return n["colour"] != Json{255, 255, 255};
                 }),
            16),
      where("Buttons tinted",
            both(kind("Button"),
                 [](const Json& n) {
                   return n["colour"] != Json{255, 255, 255};
                 }),
            1),
      where("Sprites tinted",
            both(kind("Sprite"),
                 [](const Json& n) {
                   return n["colour"] != Json{255, 255, 255};
                 }),
            2),
      with("TextInput", "colour", {255, 255, 255}, 0),
      with("Image", "colour", {67, 54, 49}, 12),
      with("Sprite", "colour", {255, 255, 0}, 2),
      anyWith("rotationSkew", {0, 0}, 7533 - 80),
      where(
          "nodes turned on one axis only",
          [](const Json& n) { return (n["rotationSkew"][0] != 0) != (n["rotationSkew"][1] != 0); }, 4),
      // One of the scaled nodes is scaled only by a scale y that reads 1.0000.
      where(
          "nodes scaled",
          [](const Json& n) {
            // One axis away from 1 is enough. The values are compared exactly, without a
            // tolerance, so a scale that merely prints as 1.0000 can still differ from 1.
            return n["scale"] != Json{1, 1};
          },
          264 - 1),
      where(
          "nodes scaled on one axis only", [](const Json& n) { return (n["scale"][0] != 1) != (n["scale"][1] != 1); },
          32),
      where(
          "nodes anchored left of their box", [](const Json& n) { return n["anchor"][0] == -0.2; }, 2),
      with("Panel", "touch", true, 1074),
      with("Image", "touch", true, 40),
      with("Button", "touch", false, 11),
      with("Pager", "touch", false, 1),
      // Besides those, every list, scroll area, check box and input takes touches, and nothing else does.
      anyWith("touch", true, 1074 + 40 + (596 - 11) + (2 - 1) + 133 + 8 + 20 + 7),

      // Names.
      {"nodes sharing their name with another of their layout", all.sharedNames, 1541},
      {"layouts with a name on several nodes", all.layoutsSharingNames, 89},
      {"pairs of names that differ only in case", all.casePairs, 18},
      {"parents with two children of one name", all.siblingRepeats, 5},
      {"children sharing a name with a sibling", all.siblingRepeatNodes, 11},
      {"nodes named like an ancestor", all.namesakeAncestors, 0},
      {"the shortest name", shortest, 2},
      {"the longest name", longest, 26},
      {"names beginning with a digit", leadingDigits, 0},

      // Anchor slots: size-less nodes under panels.
      where("anchor slots", anchorSlot, 192),
      layoutsWhere("anchor slots", anchorSlot, 12),
      where("anchor slots in a Panel", both(anchorSlot, equals("parentKind", "Panel")), 192),
      where("anchor slots with a size",
            both(anchorSlot,
                 [](const Json& n) {
                   return n["size"] != Json{0, 0};
                 }),
            0),
      where("anchor slots numbered node_1 onwards",
            both(anchorSlot,
                 [](const Json& n) {
                   const auto name = n["name"].get<std::string_view>();
                   // The prefix is five characters long, and the length check demands something
                   // after it: all_of is true for an empty range, so a bare "node_" would
                   // otherwise pass as numbered.
                   return name.size() > 5 && name.starts_with("node_") &&
                          std::ranges::all_of(name.substr(5), [](unsigned char c) { return std::isdigit(c) != 0; });
                 }),
            178),
      where("anchor slots numbered Node_1 onwards",
            both(anchorSlot,
                 [](const Json& n) {
                   // The capitalised spelling is counted apart, because names are compared with
                   // their case. The 178 and 7 numbered slots and the 4 named node_award make 189
                   // of the 192.
                   const auto name = n["name"].get<std::string_view>();
                   return name.size() > 5 && name.starts_with("Node_") &&
                          std::ranges::all_of(name.substr(5), [](unsigned char c) { return std::isdigit(c) != 0; });
                 }),
            7),
      where("anchor slots named node_award", both(anchorSlot, equals("name", "node_award")), 4),
      where("anchor slots turned",
            both(anchorSlot,
                 [](const Json& n) {
                   return n["rotationSkew"] != Json{0, 0};
                 }),
            7),
      where("anchor slots scaled",
            both(anchorSlot,
                 [](const Json& n) {
                   return n["scale"] != Json{1, 1};
                 }),
            1),
      where("anchor slots hidden, anchored, tinted, faded, filled or at the origin",
            both(anchorSlot,
                 [](const Json& n) {
                   // Gathers in one test what does not occur among the anchor slots, so the stated
                   // figure is 0. One deviation of any sort makes a slot count, and a slot with
                   // several still counts once.
                   return n["visible"] == false || n["anchor"] != Json{0, 0} || n["colour"] != Json{255, 255, 255} ||
                          n["opacity"] != 255 || !n["children"].empty() || n["position"] == Json{0, 0};
                 }),
            0),
  };
  expectTotals(totals);
}

// Checks Panels, Lists, ScrollAreas and Pagers: their clipping, pictures, scrolling settings and
// coloured backgrounds.
TEST(Inventory, Containers) {
  const auto container = [](const Json& node) {
    return is(node, "Panel") || is(node, "List") || is(node, "ScrollArea") || is(node, "Pager");
  };
  // Cap insets set on a container that has no picture to stretch. The container test comes first
  // because the texture is then indexed directly, and not each kind of node has one.
  const auto bareInsets = [&](const Json& node) {
    return container(node) && !insetsOf(node).is_null() && node["texture"].is_null();
  };
  // Counts containers of one kind in colour mode 0 at an exact background opacity, and words the
  // label to match. The kind is held as a view inside the test, so it must be a literal or
  // otherwise outlive it.
  const auto modeZero = [&](std::string_view wanted, const Json& opacity, std::size_t expected) {
    return where(
        std::string{wanted} + " in colour mode 0 at opacity " + opacity.dump(),
        [=](const Json& node) {
          return is(node, wanted) && node["colourMode"] == 0 && node["backgroundOpacity"] == opacity;
        },
        expected);
  };
  // Counts Panels by exact colour and opacity, whatever their colour mode is and whether or not
  // they are visible.
  const auto backdrop = [&](const Json& colour, const Json& opacity, std::size_t expected) {
    return where(
        "Panels in colour " + colour.dump() + " at opacity " + opacity.dump(),
        [=](const Json& node) {
          return is(node, "Panel") && node["backgroundColour"] == colour && node["backgroundOpacity"] == opacity;
        },
        expected);
  };

  // Here too the parts fit together: 194 framed and 6 file backgrounds make the 200 Panels with a
  // texture, and the List gravities 64, 52, 7, 5 and 5 make the 133 Lists.
  const std::vector<Total> totals{
      // Containers: clipping, background images, lists, scroll areas and pagers.
      with("Panel", "clipping", true, 28),
      where("Panels without children", both(kind("Panel"), [](const Json& n) { return n["children"].empty(); }), 306),
      where("Panels with a framed background", both(kind("Panel"), [&](const Json& n) { return frame(n); }), 194),
      where("Panels with a background file", both(kind("Panel"), [&](const Json& n) { return file(n); }), 6),
      withAny("Panel", "texture", 200),
      with("Panel", "texture", "frame:vorpa_res/ui/common_/bg_tip_common.png", 31),  // The dialog backdrop.
      with("Panel", "texture", "frame:vorpa_res/ui/common_/bg_big_common.png", 26),  // The inner backdrop.
      with("Panel", "texture", "frame:vorpa_res/ui/common_/msg_bg.png", 24),         // The attribute row backdrop.
      where("Panels whose background is not stretched",
            both(kind("Panel"), [](const Json& n) { return !n["texture"].is_null() && n["capInsets"].is_null(); }), 36),
      with("List", "clipping", true, 127),
      withAny("List", "texture", 16),
      where("Lists with a framed background", both(kind("List"), [&](const Json& n) { return frame(n); }), 16),
      where("Lists whose background is not stretched",
            both(kind("List"), [](const Json& n) { return !n["texture"].is_null() && n["capInsets"].is_null(); }), 0),
      where(
          "Lists and Pagers with children",
          [&](const Json& n) { return (is(n, "List") || is(n, "Pager")) && !n["children"].empty(); }, 0),
      withAny("List", "itemMargin", 52),
      with("List", "direction", 1, 116),
      with("List", "direction", 2, 17),
      with("List", "gravity", 0, 64),
      with("List", "gravity", 2, 52),
      with("List", "gravity", 3, 7),
      with("List", "gravity", 4, 5),
      with("List", "gravity", 5, 5),
      where("Lists whose gravity does not suit their direction",
            both(kind("List"),
                 [](const Json& n) {
                   // Gravities 0 and 2 go with direction 1, the others with direction 2, and a
                   // List counts when the two disagree. Gravity 3 with direction 2 gives false on
                   // both sides and is not counted; gravity 3 with direction 1 is. The stated 64 +
                   // 52 and 7 + 5 + 5 match the 116 and 17 Lists of each direction.
                   const bool across = n["gravity"] == 0 || n["gravity"] == 2;
                   return across != (n["direction"] == 1);
                 }),
            0),
      where("horizontal Lists not wider than tall",
            both(kind("List"), [](const Json& n) { return n["direction"] == 2 && n["size"][0] <= n["size"][1]; }), 0),
      distinct("item margins", "itemMargin", both(kind("List"), given("itemMargin")), 9),
      with("ScrollArea", "direction", 2, 3),
      with("ScrollArea", "bounce", true, 1),
      with("ScrollArea", "clipping", true, 8),
      where("ScrollAreas with their visible size inside",
            both(kind("ScrollArea"), [](const Json& n) { return n["innerSize"] == n["size"]; }), 5),
      where("ScrollAreas taller inside",
            both(kind("ScrollArea"), [](const Json& n) { return n["innerSize"][1] > n["size"][1]; }), 3),
      where("ScrollAreas with children", both(kind("ScrollArea"), [](const Json& n) { return !n["children"].empty(); }),
            3),
      where("children of ScrollAreas", equals("parentKind", "ScrollArea"), 12 + 6 + 1),
      with("Pager", "clipping", true, 2),

      // Container backgrounds: nine-slice without an image, and the colour with its opacity.
      withAny("ScrollArea", "capInsets", 2),
      where("ScrollAreas with cap insets and no image", both(kind("ScrollArea"), bareInsets), 2),
      where("containers with cap insets and no image, not negative",
            both(bareInsets, [&](const Json& n) { return insetsOf(n)[0] >= 0 && insetsOf(n)[1] >= 0; }), 0),
      where("containers with an image and negative cap insets",
            both(container, [&](const Json& n) { return !n["texture"].is_null() && negativeInsets(n); }), 0),
      with("List", "colourMode", 1, 11),
      with("ScrollArea", "colourMode", 1, 3),
      with("Pager", "colourMode", 1, 0),
      modeZero("Panel", 61, 10),
      modeZero("Panel", 0, 1),
      // Those that write no opacity line.
      modeZero("Panel", 255, 11),
      with("List", "backgroundOpacity", 102, 120),
      modeZero("List", 77, 2),
      with("ScrollArea", "backgroundOpacity", 102, 4),
      modeZero("ScrollArea", 112, 1),
      with("Pager", "backgroundOpacity", 102, 2),
      where(
          "Lists and ScrollAreas in colour mode 1 above opacity 0",
          [](const Json& n) {
            // The kinds are tested first, since the colour fields are indexed directly afterwards.
            return (is(n, "List") || is(n, "ScrollArea")) && n["colourMode"] == 1 && n["backgroundOpacity"] != 0;
          },
          0),
      backdrop({150, 200, 255}, 102, 11),
      backdrop({150, 200, 255}, 92, 1),
      where(
          "Panels showing a light blue",
          both(
              kind("Panel"),
              [](const Json& n) {
                // Checks two opacities: that of the background and that of the Panel as a whole.
                // If either is 0 the colour cannot be seen, so the result is smaller than the
                // number of Panels that merely carry this colour.
                return n["backgroundColour"] == Json{150, 200, 255} && n["backgroundOpacity"] != 0 && n["opacity"] != 0;
              }),
          8),
      with("List", "backgroundColour", {150, 150, 255}, 11),
      with("ScrollArea", "backgroundColour", {255, 150, 100}, 3),
      with("Panel", "backgroundColour", {0, 0, 0}, 24),
      backdrop({0, 0, 0}, 255, 1),
      where("black Panels from opacity 65 to 204",
            both(kind("Panel"),
                 [](const Json& n) {
                   // Both bounds are included. These 23 and the single one at 255 make up the 24
                   // black Panels.
                   return n["backgroundColour"] == Json{0, 0, 0} && n["backgroundOpacity"] >= 65 &&
                          n["backgroundOpacity"] <= 204;
                 }),
            23),
      where("black Panels hidden",
            both(kind("Panel"),
                 [](const Json& n) {
                   return n["backgroundColour"] == Json{0, 0, 0} && !n["visible"];
                 }),
            12),
      where("Panels in 26, 26, 26 from opacity 94 to 164",
            both(kind("Panel"),
                 [](const Json& n) {
                   return n["backgroundColour"] == Json{26, 26, 26} && n["backgroundOpacity"] >= 94 &&
                          n["backgroundOpacity"] <= 164;
                 }),
            7),
      where(
          "Panels in 77, 77, 77 at opacity 37, 38 or 102",
          both(kind("Panel"),
               [](const Json& n) {
                 const Json& opacity = n["backgroundOpacity"];
                 return n["backgroundColour"] == Json{77, 77, 77} && (opacity == 37 || opacity == 38 || opacity == 102);
               }),
          7),
      backdrop({127, 127, 127}, 0, 1),
  };
  expectTotals(totals);
}

// Checks the kinds that show a picture, except for digit strips, which the next test covers. It
// counts where the picture comes from, how it is stretched, and which pictures belong to the other
// states.
TEST(Inventory, Pictures) {
  // Several groups split their kind completely: 2177 frames and 285 files are the 2462 Images, and
  // 45, 17 and 3 are the parents of the 65 ProgressBars. Buttons split into 591 with a texture, 4
  // with a pressed picture only and 1 with none.
  const std::vector<Total> totals{
      // Pictures: images, buttons, check boxes, bars and sprites.
      withAny("Image", "capInsets", 577),
      where("Images with cap insets on a frame",
            both(kind("Image"), [&](const Json& n) { return frame(n) && !n["capInsets"].is_null(); }), 553),
      where("Images with negative cap insets", both(kind("Image"), negativeInsets), 0),
      distinct("cap insets of Images", "capInsets", both(kind("Image"), given("capInsets")), 248),
      where("Images of a frame", both(kind("Image"), [&](const Json& n) { return frame(n); }), 2177),
      where("Images of a file", both(kind("Image"), [&](const Json& n) { return file(n); }), 285),
      with("Image", "texture", "file:Default/ImageFile.png", 73),
      layoutsWhere("the image placeholder", both(kind("Image"), equals("texture", "file:Default/ImageFile.png")), 28),
      with("Image", "flipX", true, 21),
      with("Image", "flipY", true, 8),
      where("Images flipped both ways", both(kind("Image"), [](const Json& n) { return n["flipX"] && n["flipY"]; }), 2),
      where("Images with children", both(kind("Image"), [](const Json& n) { return !n["children"].empty(); }), 529),
      withAny("Button", "capInsets", 560),
      // The editor's default borders, on buttons that have a picture for them to frame.
      where("Buttons of a picture with cap insets from 15, 11",
            both(kind("Button"),
                 [](const Json& n) {
                   const Json& insets = n["capInsets"];
                   // The null checks stand before the indexing on purpose, because asking null for
                   // element 0 throws. Only the first two insets are compared; the other two may
                   // be anything.
                   return !n["texture"].is_null() && !insets.is_null() && insets[0] == 15 && insets[1] == 11;
                 }),
            514),
      with("Button", "capInsets", {-15, -11, 30, 22}, 4),
      with("Button", "capInsets", {15, 11, 16, 14}, 1),
      withAny("Button", "texture", 591),
      where("Buttons of a frame", both(kind("Button"), [&](const Json& n) { return frame(n); }), 582),
      withAny("Button", "pressedTexture", 77),
      where("Buttons pressed as they stand",
            both(kind("Button"),
                 [](const Json& n) { return !n["pressedTexture"].is_null() && n["pressedTexture"] == n["texture"]; }),
            39),
      where("Buttons pressed in another picture",
            both(kind("Button"),
                 [](const Json& n) {
                   // Requires both pictures, so that a Button with only a pressed one is left to
                   // the count that follows. The three cases do not overlap: 39 the same, 34
                   // different and 4 without a normal picture make the 77 with a pressed one.
                   return !n["pressedTexture"].is_null() && !n["texture"].is_null() &&
                          n["pressedTexture"] != n["texture"];
                 }),
            34),
      where(
          "Buttons with only a pressed picture",
          both(kind("Button"), [](const Json& n) { return !n["pressedTexture"].is_null() && n["texture"].is_null(); }),
          4),
      where("Buttons pressed in a frame",
            both(kind("Button"), [&](const Json& n) { return frame(n, "pressedTexture"); }), 73),
      withAny("Button", "disabledTexture", 47),
      where("Buttons disabled as they stand",
            both(kind("Button"),
                 [](const Json& n) { return !n["disabledTexture"].is_null() && n["disabledTexture"] == n["texture"]; }),
            24),
      with("Button", "disabledTexture", "file:Default/Button_Disable.png", 23),
      where("Buttons with no picture",
            both(kind("Button"),
                 [](const Json& n) {
                   return n["texture"].is_null() && n["pressedTexture"].is_null() && n["disabledTexture"].is_null();
                 }),
            1),
      withAny("Button", "text", 236),
      with("Button", "flipX", true, 3),
      where("Buttons with children", both(kind("Button"), [](const Json& n) { return !n["children"].empty(); }), 99),
      where("Labels in Buttons", both(kind("Label"), equals("parentKind", "Button")), 64),
      where("Images in Buttons", both(kind("Image"), equals("parentKind", "Button")), 50),
      where("Sprites in Buttons", both(kind("Sprite"), equals("parentKind", "Button")), 12),
      withAny("CheckBox", "selectedTexture", 19),
      withAny("CheckBox", "disabledTexture", 18),
      withAny("CheckBox", "disabledCrossTexture", 18),
      with("CheckBox", "crossTexture", "frame:vorpa_res/ui/common_/select_btn.png", 20),
      with("CheckBox", "texture", "frame:vorpa_res/ui/common_/checkbox_bg.png", 15),
      with("CheckBox", "texture", "frame:vorpa_res/ui/common_2/check_box_bg.png", 4),
      where("CheckBoxes whose other backgrounds differ",
            both(kind("CheckBox"),
                 [](const Json& n) {
                   // A background that is not set does not count as different, hence the null
                   // checks ahead of each comparison.
                   return (!n["selectedTexture"].is_null() && n["selectedTexture"] != n["texture"]) ||
                          (!n["disabledTexture"].is_null() && n["disabledTexture"] != n["texture"]);
                 }),
            0),
      with("CheckBox", "selected", true, 13),
      where("CheckBoxes holding one Label",
            both(kind("CheckBox"), [](const Json& n) { return n["children"] == Json{"Label"}; }), 15),
      where("ProgressBars of a frame", both(kind("ProgressBar"), [&](const Json& n) { return frame(n); }), 65),
      distinct("ProgressBar pictures", "texture", kind("ProgressBar"), 17),
      with("ProgressBar", "percent", 100, 32),
      with("ProgressBar", "percent", 0, 7),
      with("ProgressBar", "percent", 80, 10),
      with("ProgressBar", "percent", 47, 4),
      with("ProgressBar", "percent", 38, 2),
      with("ProgressBar", "percent", 46, 2),
      where("ProgressBars on a Panel", both(kind("ProgressBar"), equals("parentKind", "Panel")), 45),
      where("ProgressBars on an Image", both(kind("ProgressBar"), equals("parentKind", "Image")), 17),
      where("ProgressBars in another", both(kind("ProgressBar"), equals("parentKind", "ProgressBar")), 3),
      where("Sprites of a frame", both(kind("Sprite"), [&](const Json& n) { return frame(n); }), 47),
      with("Sprite", "texture", "frame:vorpa_res/ui/common_/fabao_icon/fabao_1.png", 13),
      with("Sprite", "texture", "frame:vorpa_res/ui/common_/select_btn.png", 12),
      with("Sprite", "texture", "file:vorpa_res/icon/money/s1.png", 3),
      where("Labels in Sprites", both(kind("Label"), equals("parentKind", "Sprite")), 1),
  };
  expectTotals(totals);
}

// Checks what the nodes say and how it is written: string-table entries, captions, Labels with
// their fonts and colours, digit strips and inputs.
TEST(Inventory, Texts) {
  const Inventory& all = inventory();
  // The number of line breaks plus one, so an empty text counts as one line and a break at the
  // very end adds a further, empty one.
  const auto lines = [&](const Json& node) { return std::ranges::count(text(node), '\n') + 1; };
  const auto noCaption = [&](const Json& node) { return is(node, "Button") && text(node).empty(); };
  // Makes a test for a piece of text. It returns a lambda that keeps a view of the piece, so the
  // argument has to outlive it, as the literals used here do.
  const auto holds = [&](std::string_view part) {
    return [=](const Json& node) { return text(node).find(part) != std::string::npos; };
  };
  const auto holdsTemplate = [&](const Json& node) { return holds("%d")(node) || holds("%s")(node); };
  const auto readsTable = [&](const Json& node) { return text(node).starts_with('#'); };
  std::size_t lowestEntry = SIZE_MAX, highestEntry = 0;
  for (const Json& node : all.nodes) {
    // The text is kept in a named string for the length of the branch, so it is fetched once per
    // node and used by both updates.
    if (const std::string read = text(node); read.starts_with('#')) {
      // Reads the number after the '#', so "#26" gives 26. A '#' without digits after it makes
      // stoul throw, which fails the test. The type is spelt out because stoul returns unsigned
      // long, which need not be the same type as size_t.
      lowestEntry = std::min<std::size_t>(lowestEntry, std::stoul(read.substr(1)));
      highestEntry = std::max<std::size_t>(highestEntry, std::stoul(read.substr(1)));
    }
  }

  // Totals that cover their kind: 55 Labels and 4 Buttons make the 59 table reads, 236 Buttons
  // with text and 360 without are the 596 Buttons, and the listed font sizes add up to the 2336
  // Labels. The 66 empty Labels are the 62 sized by content and the 4 of fixed area.
  const std::vector<Total> totals{
      // Texts read from the string tables.
      {"string-table reads", all.stringReads, 59},
      layoutsWhere("string-table reads", readsTable, 16),
      where("Labels reading a string table", both(kind("Label"), readsTable), 55),
      where("Buttons reading a string table", both(kind("Button"), readsTable), 4),
      {"the lowest string-table entry read", lowestEntry, 26},
      {"the highest string-table entry read", highestEntry, 356},

      // Button titles.
      where("Buttons with a caption in a font",
            both(kind("Button"), [&](const Json& n) { return !text(n).empty() && !n["font"].is_null(); }), 234),
      where("Buttons without caption", noCaption, 360),
      with("Button", "fontSize", 18, 72),
      with("Button", "fontSize", 22, 61),
      with("Button", "fontSize", 19, 5),
      with("Button", "fontSize", 16, 3),
      with("Button", "fontSize", 23, 3),
      with("Button", "fontSize", 26, 3),
      with("Button", "fontSize", 15, 1),
      where("Buttons with a caption in the empty caption grey",
            both(kind("Button"),
                 [&](const Json& n) {
                   // Compares the caption colour only where there is a caption, so Buttons without
                   // text do not disturb the stated 0.
                   return !text(n).empty() && n["textColour"] == Json{65, 65, 70};
                 }),
            0),
      with("Button", "textColour", {144, 66, 83}, 90),
      with("Button", "textColour", {129, 56, 13}, 31),
      with("Button", "textColour", {47, 76, 124}, 16),
      with("Button", "textColour", {115, 82, 43}, 13),

      // Labels.
      with("Label", "sizedByContent", false, 28),
      layoutsWhere("fixed-area Labels", both(kind("Label"), equals("sizedByContent", false)), 13),
      with("Label", "text", "", 66),
      with("Label", "text", "Text Label", 12),
      with("Label", "font", nullptr, 2),
      with("Label", "font", "font0.ttf", 2334),
      with("Label", "alignX", 1, 127),
      with("Label", "alignX", 2, 8),
      with("Label", "alignY", 1, 104),
      withAny("Label", "alignY", 104),
      where("fixed-area Labels centred across",
            both(kind("Label"), [](const Json& n) { return !n["sizedByContent"] && n["alignX"] == 1; }), 10),
      where("fixed-area Labels aligned right",
            both(kind("Label"), [](const Json& n) { return !n["sizedByContent"] && n["alignX"] == 2; }), 0),
      where("fixed-area Labels centred up and down",
            both(kind("Label"), [](const Json& n) { return !n["sizedByContent"] && n["alignY"] == 1; }), 14),
      where("fixed-area Labels without text",
            both(kind("Label"), [&](const Json& n) { return !n["sizedByContent"] && text(n).empty(); }), 4),
      where("fixed-area Labels on several lines",
            both(kind("Label"), [&](const Json& n) { return !n["sizedByContent"] && lines(n) > 1; }), 2),
      where("Labels on several lines", both(kind("Label"), [&](const Json& n) { return lines(n) > 1; }), 55),
      layoutsWhere("Labels on several lines", both(kind("Label"), [&](const Json& n) { return lines(n) > 1; }), 38),
      where("Labels on two lines", both(kind("Label"), [&](const Json& n) { return lines(n) == 2; }), 30),
      where("Labels on more than eleven lines", both(kind("Label"), [&](const Json& n) { return lines(n) > 11; }), 0),
      where("Labels with a blank line", both(kind("Label"), holds("\n\n")), 5),
      where("sized-by-content Labels on several lines centred",
            both(kind("Label"), [&](const Json& n) { return n["sizedByContent"] && lines(n) > 1 && n["alignX"] == 1; }),
            7),
      where("sized-by-content Labels without text, of size 0 x 0",
            both(kind("Label"),
                 [&](const Json& n) {
                   return n["sizedByContent"] && text(n).empty() && n["size"] == Json{0, 0};
                 }),
            62),
      where("Labels holding a template", both(kind("Label"), holdsTemplate), 6),
      layoutsWhere("templates", both(kind("Label"), holdsTemplate), 5),
      where(
          "texts with a carriage return, a tab or a backslash",
          [&](const Json& n) { return text(n).find_first_of("\r\t\\") != std::string::npos; }, 0),
      where("Labels holding one Image",
            both(kind("Label"), [](const Json& n) { return n["children"] == Json{"Image"}; }), 13),
      withAny("Label", "outline", 53),
      layoutsWhere("outlines", both(kind("Label"), given("outline")), 21),
      where("outlines not opaque",
            both(kind("Label"), [](const Json& n) { return !n["outline"].is_null() && n["outline"][3] != 255; }), 0),
      where("outlines 2 wide",
            both(kind("Label"), [](const Json& n) { return !n["outline"].is_null() && n["outline"][4] == 2; }), 2),
      distinct("outline colours", "outline", both(kind("Label"), given("outline")), 14),
      with("Label", "outline", {50, 55, 59, 255, 1}, 13),
      with("Label", "outline", {0, 0, 0, 255, 1}, 12),
      with("Label", "outline", {77, 77, 77, 255, 1}, 9),
      withAny("Label", "shadow", 4),
      with("Label", "shadow", {110, 110, 110, 255, 2, -2, 0}, 2),
      with("Label", "shadow", {255, 0, 0, 255, 0, 0, 0}, 2),
      with("Label", "touchScaleChange", true, 1),
      with("Label", "fontSize", 20, 714),
      with("Label", "fontSize", 18, 565),
      with("Label", "fontSize", 16, 480),
      with("Label", "fontSize", 22, 246),
      with("Label", "fontSize", 17, 167),
      with("Label", "fontSize", 24, 45),
      with("Label", "fontSize", 14, 34),
      with("Label", "fontSize", 15, 22),
      with("Label", "fontSize", 23, 17),
      with("Label", "fontSize", 19, 9),
      with("Label", "fontSize", 26, 9),
      with("Label", "fontSize", 25, 8),
      with("Label", "fontSize", 30, 5),
      with("Label", "fontSize", 21, 4),
      with("Label", "fontSize", 35, 3),
      with("Label", "fontSize", 36, 3),
      with("Label", "fontSize", 10, 1),
      with("Label", "fontSize", 12, 1),
      with("Label", "fontSize", 28, 1),
      with("Label", "fontSize", 32, 1),
      with("Label", "fontSize", 52, 1),

      // Label colour roles.
      where("Labels with a text colour",
            both(kind("Label"),
                 [](const Json& n) {
                   // Counts the Labels in any colour but plain white. Together with the 540 white
                   // ones they make up the 2336 Labels.
                   return n["textColour"] != Json{255, 255, 255};
                 }),
            1796),
      with("Label", "textColour", {255, 255, 255}, 540),  // White.
      with("Label", "textColour", {82, 91, 104}, 432),    // Slate.
      with("Label", "textColour", {255, 241, 196}, 163),  // Cream.
      with("Label", "textColour", {50, 55, 59}, 143),     // Charcoal.
      with("Label", "textColour", {254, 250, 239}, 142),  // Off-white.
      with("Label", "textColour", {78, 60, 42}, 133),     // Dark brown.
      with("Label", "textColour", {48, 128, 198}, 107),   // Value blue.
      with("Label", "textColour", {127, 78, 45}, 80),     // Mid brown.
      with("Label", "textColour", {44, 134, 63}, 71),     // Gain green.
      with("Label", "textColour", {239, 210, 97}, 55),    // Heading gold.
      with("Label", "textColour", {39, 175, 39}, 37),     // Grade green.
      with("Label", "textColour", {133, 244, 138}, 34),   // Light green.
      with("Label", "textColour", {82, 92, 104}, 33),     // Slate twin.
      with("Label", "textColour", {38, 105, 168}, 30),    // Deep value blue.
      with("Label", "textColour", {129, 56, 13}, 26),     // Chestnut.
      with("Label", "textColour", {205, 217, 228}, 20),   // Pale blue-grey.
      with("Label", "textColour", {144, 31, 31}, 20),     // Dark red.
      with("Label", "textColour", {204, 217, 239}, 20),   // Pale blue.
      with("Label", "textColour", {246, 214, 0}, 18),     // Highlight yellow.
      with("Label", "textColour", {160, 108, 49}, 13),    // Ochre.
      with("Label", "textColour", {255, 0, 0}, 9),        // Alert red.

      // Digit labels and text inputs.
      distinct("digit strips", "texture", kind("DigitLabel"), 15),
      where("DigitLabels scaled",
            both(kind("DigitLabel"),
                 [](const Json& n) {
                   return n["scale"] != Json{1, 1};
                 }),
            23),
      where("DigitLabels as wide as their digits",
            both(kind("DigitLabel"),
                 [&](const Json& n) {
                   // Each character takes one cell, so the width must be the text length times the
                   // cell width: three digits in cells 20 wide give 60. The height must be the
                   // cell height. The comparison is exact, and the 2 DigitLabels that fail it have
                   // width 0.
                   return n["size"] == Json{text(n).size() * n["cell"][0].get<double>(), n["cell"][1]};
                 }),
            60),
      where("DigitLabels of width 0", both(kind("DigitLabel"), [](const Json& n) { return n["size"][0] == 0; }), 2),
      with("DigitLabel", "texture", "file:vorpa_res/ui/fonteffect/fightnewnum.png", 9),
      with("DigitLabel", "texture", "file:vorpa_res/ui/fonteffect/add.png", 9),
      with("DigitLabel", "texture", "file:vorpa_res/ui/fonteffect/fightvaluenumber_s.png", 16),
      with("DigitLabel", "texture", "file:vorpa_res/ui/fonteffect/lucky_number.png", 9),
      with("DigitLabel", "texture", "file:vorpa_res/ui/common_/num_green.png", 4),
      with("TextInput", "font", "font0.ttf", 7),
      with("TextInput", "fontSize", 18, 5),
      with("TextInput", "fontSize", 20, 2),
      with("TextInput", "maxLengthOn", true, 4),
      with("TextInput", "text", "", 6),
      with("TextInput", "placeholder", "", 2),
  };
  expectTotals(totals);
}

// Checks where nodes lie: the layout rules, sizes of 0, the rules that checkRules() found to
// disagree with their box, and the nodes that parkOutside() found off the canvas. The lowest and
// highest values of the main fields come last.
TEST(Inventory, Placement) {
  const Inventory& all = inventory();
  // The flags are compared with true instead of being used as conditions, because a bare root
  // holds null there: null simply differs from true, while converting it to bool would throw.
  const std::vector<Total> totals{
      // Layout rules: flags, stretch, edges, sizes and margins.
      where(
          "nodes following both position fractions",
          [](const Json& n) { return n["xFractionOn"] == true && n["yFractionOn"] == true; }, 891),
      where(
          "nodes following the x fraction alone",
          [](const Json& n) { return n["xFractionOn"] == true && n["yFractionOn"] != true; }, 539),
      where(
          "nodes following the y fraction alone",
          [](const Json& n) { return n["xFractionOn"] != true && n["yFractionOn"] == true; }, 235),
      anyWith("widthFractionOn", true, 128),
      where(
          "nodes following a width fraction of 1",
          [](const Json& n) { return n["widthFractionOn"] == true && n["widthFraction"] == 1; }, 121),
      anyWith("heightFractionOn", true, 107),
      where(
          "nodes following a height fraction of 1",
          [](const Json& n) { return n["heightFractionOn"] == true && n["heightFraction"] == 1; }, 106),
      anyWith("stretchWidthOn", true, 6),
      anyWith("stretchHeightOn", true, 13),
      where(
          "nodes stretched across but not up and down",
          [](const Json& n) { return n["stretchWidthOn"] == true && n["stretchHeightOn"] != true; }, 0),
      anyWith("edgeX", 1, 20),
      anyWith("edgeX", 2, 11),
      anyWith("edgeX", 3, 11),
      anyWith("edgeY", 1, 5),
      anyWith("edgeY", 2, 165),
      anyWith("edgeY", 3, 15),
      where(
          "nodes on edge 3 both ways", [](const Json& n) { return n["edgeX"] == 3 && n["edgeY"] == 3; }, 11),
      where(
          "nodes on horizontal edge 1 and vertical edge 2",
          [](const Json& n) { return n["edgeX"] == 1 && n["edgeY"] == 2; }, 13),
      where(
          "nodes on edge 2 both ways", [](const Json& n) { return n["edgeX"] == 2 && n["edgeY"] == 2; }, 5),
      where(
          "nodes on horizontal edge 1 and vertical edge 1",
          [](const Json& n) { return n["edgeX"] == 1 && n["edgeY"] == 1; }, 3),
      layoutsWhere("horizontal edge 2", equals("edgeX", 2), 2),
      where(
          "nodes of size 0 x 0",
          [](const Json& n) {
            // Both sides have to be 0. The stated sum names its parts: 192 anchor slots, 62 empty
            // Labels, 8 Images and one further node. A null size does not match.
            return n["size"] == Json{0, 0};
          },
          192 + 62 + 8 + 1),
      where("Images of size 0 x 0", both(kind("Image"), equals("size", {0, 0})), 8),
      where(
          "nodes of one size 0",
          [](const Json& n) { return !n["size"].is_null() && (n["size"][0] == 0) != (n["size"][1] == 0); }, 2),

      {"rules whose margins do not follow from the box", all.offMargins, 7 + 1},
      {"rules whose fractions do not follow from the box", all.offFractions, 7 + 1 + 2},

      // Parked templates: what lies wholly off the canvas of a full-canvas layout.
      {"top-most nodes off the canvas", all.parkedOutside, 27},
      {"layouts with nodes off the canvas", all.layoutsParking, 20},
      {"top-most nodes off the canvas and hidden", all.parkedHidden, 6},
  };
  expectTotals(totals);

  // Ranges of values.
  const auto any = [](const Json&) { return true; };
  // The filters remove the usual value where it would hide the limit of interest. With 255 let in,
  // the highest opacity would be 255 instead of 229, and with 0 let in, the lowest edge would be 0
  // instead of 1.
  const Extent ranges[] = {
      extent("anchor x and y", {"anchor"}, any, -0.2, 1),
      extent(
          "scales", {"scale"}, [](const Json& v) { return v != 1; }, 0.05, 2),
      extent("rotation-skews", {"rotationSkew"}, any, -180, 315),
      extent(
          "opacities", {"opacity"}, [](const Json& v) { return v != 255; }, 0, 229),
      extent("sizes", {"size"}, any, 0, 3000),
      extent("fractions", {"xFraction", "yFraction", "widthFraction", "heightFraction"}, any, -15.4022, 55.75),
      extent("margins", {"marginLeft", "marginRight", "marginTop", "marginBottom"}, any, -7821.439, 8307.571),
      extent(
          "edges", {"edgeX", "edgeY"}, [](const Json& v) { return v != 0; }, 1, 3),
  };
  // Margins are worked out from the position, anchor and size, which agree with them to 0.003 px.
  for (const auto& [what, lowest, highest, statedLowest, statedHighest] : ranges) {
    // One tolerance serves all the ranges, so the fractions are held to 0.003 here, more loosely
    // than in checkRules(). A range that found no values still has infinite ends and is reported.
    if (std::abs(lowest - statedLowest) > 0.003 || std::abs(highest - statedHighest) > 0.003) {
      ADD_FAILURE() << what << ": found " << lowest << " to " << highest << ", stated " << statedLowest << " to "
                    << statedHighest;
    }
  }
}

// Checks what the layouts load: sheets, the frames taken from them, and single image files grouped
// by path.
TEST(Inventory, TexturesAndSheets) {
  const Inventory& all = inventory();
  // Returns a signed count, so the entries below cast it. The last entry subtracts first and casts
  // the result.
  const auto filesUnder = [&](std::string_view prefix) {
    return std::ranges::count_if(all.files, [&](const std::string& path) { return path.starts_with(prefix); });
  };
  // Counts the different folders directly below a prefix, however deep the files lie within them.
  const auto foldersUnder = [&](std::string_view prefix) {
    std::set<std::string> folders;
    for (const std::string& path : all.files) {
      // The search for the next slash starts behind the prefix, which therefore has to end in a
      // slash itself. For vorpa_res/icon/money/s1.png and the prefix vorpa_res/icon/ it keeps
      // vorpa_res/icon/money. A file directly under the prefix has no further slash and would
      // count as a folder of its own.
      if (path.starts_with(prefix)) folders.insert(path.substr(0, path.find('/', prefix.size())));
    }
    return folders.size();
  };
  // The lookups use at(), which throws if a sheet is no longer loaded anywhere and so fails the
  // test. The file families cover the whole set: 92, 22, 19, 6, 1, 3 and 24 make 167. The closing
  // slash in vorpa_res/ui/common/ keeps common_ and common_2 out of that family.
  const std::vector<Total> totals{
      // Textures and sheets.
      {"sheet loads", all.sheetLoads, 3289},
      {"sheets", all.sheets.size(), 85},
      {"frames", all.frames.size(), 890},
      {"image files", all.files.size(), 167},
      {"loads of the first common sheet", all.loadsOf.at("vorpa_res/ui/common_/0.plist"), 1424},
      {"layouts loading the first common sheet", all.layoutsLoading.at("vorpa_res/ui/common_/0.plist").size(), 202},
      {"folders loading the first common sheet", all.foldersLoading.at("vorpa_res/ui/common_/0.plist").size(), 45},
      {"layouts loading the second common sheet", all.layoutsLoading.at("vorpa_res/ui/common_2/0.plist").size(), 143},
      {"folders loading the second common sheet", all.foldersLoading.at("vorpa_res/ui/common_2/0.plist").size(), 47},
      {"layouts loading the window-name sheet", all.layoutsLoading.at("vorpa_res/ui/winName/0.plist").size(), 12},
      {"layouts loading no sheet", all.noSheetLayouts.size(), 14},
      {"loads of a frame's own sheet", all.loadsOfOwnSheet, 3154},
      {"loads of the sheet above a frame's sub-folder", all.loadsOfSheetAbove, 100},
      {"loads of the first common sheet for the blue arrow", all.blueArrowViaFirst, 35},
      {"layouts taking the blue arrow after the first common sheet", all.blueArrowViaFirstLayouts.size(), 8},
      {"loads of the second common sheet for the blue arrow", all.blueArrowViaSecond, 13},
      where(
          "fonts other than font0.ttf",
          [](const Json& n) { return n.value("font", Json{}).is_string() && n["font"] != "font0.ttf"; }, 0),

      // Image files by family.
      {"files under async_ui/", std::size_t(filesUnder("async_ui/")), 92},
      {"art folders under async_ui/", foldersUnder("async_ui/"), 32},
      {"icon files", std::size_t(filesUnder("vorpa_res/icon/")), 22},
      {"icon kinds", foldersUnder("vorpa_res/icon/"), 9},
      {"large pictures", std::size_t(filesUnder("vorpa_res/ui/jpg/")), 19},
      {"large picture folders", foldersUnder("vorpa_res/ui/jpg/"), 8},
      {"old common files", std::size_t(filesUnder("vorpa_res/ui/common/")), 6},
      {"files of a layout folder", std::size_t(filesUnder("vorpa_res/lyo/")), 1},
      {"editor placeholders", std::size_t(filesUnder("Default/")), 3},
      // Digit strips and the other files under vorpa_res/ui/.
      {"other files under vorpa_res/ui/",
       std::size_t(filesUnder("vorpa_res/ui/") - filesUnder("vorpa_res/ui/jpg/") - filesUnder("vorpa_res/ui/common/")),
       14 + 10},
  };
  expectTotals(totals);
}

}  // namespace
}  // namespace lyo
