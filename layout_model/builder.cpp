/*
 * Turns a layout's flat list of node descriptions into an owned tree, then ties the timeline to
 * that tree. One cursor runs through the list, and each node takes its children from the entries
 * that follow it, so the list must be depth first with parents before children. Pictures pass
 * through one function that loads their sheet, and numbered texts are looked up while a node is
 * filled. The animation has to come last, because its tracks look up their nodes in the finished
 * tree.
 */
#include "layout_model/builder.h"

#include "layout_model/describe/derive_rule.h"
#include "layout_model/describe/label_estimate.h"
#include "layout_model/describe/layout.h"
#include "layout_model/layout_error.h"
#include "layout_model/visit.h"

namespace lyo {
namespace {

/// The one way from a described picture to a texture, so that every use of a frame has its sheet load before it.
Texture takeTexture(Picture picture, SheetCache& sheets) {
  // No picture gives a default texture and loads nothing, so callers can pass optional pictures
  // without a check.
  if (!picture) return {};
  if (picture.sheet().empty()) return {Text::constant(picture.path()), TextureSource::file};
  sheets.load(picture.sheet());
  return {Text::constant(picture.path()), TextureSource::frame};
}

// The literal counts only when no entry number is given. A number that the table lacks throws
// instead of leaving the text blank; for number 7 the message would end in "has no entry 7".
Text takeText(const TextDescription& text, const StringTable& table, std::string_view tableName) {
  if (!text.entry) return Text::constant(text.literal);
  if (const auto entry = table.entry(*text.entry)) return *entry;
  throw LayoutError{std::string{tableName} + " has no entry " + std::to_string(*text.entry)};
}

Text fontOf(const TextDescription& text) { return Text::constant(text.inGameFont ? gameFontFile : ""); }

// Marks each key as tweened and gives it a tween type and a value. Texture keys are marked false
// and have neither, since a picture is swapped and not blended.
template <class Key>
std::vector<Key> tweenedKeys(std::span<const KeyDescription> described) {
  std::vector<Key> keys;
  for (const KeyDescription& key : described) keys.push_back({{key.frame, true, key.tweenType, key.value}});
  return keys;
}

std::vector<TextureKey> textureKeys(std::span<const KeyDescription> described, SheetCache& sheets) {
  std::vector<TextureKey> keys;
  // The sheets of all keys are loaded here, during the build, and not when the animation reaches a
  // key.
  for (const KeyDescription& key : described) keys.push_back({key.frame, false, takeTexture(key.picture, sheets)});
  return keys;
}

Track buildTrack(const TrackDescription& track, const Node& root, SheetCache& sheets) {
  Track built{root.get(track.node()).heldByParent(), {}};
  // The property decides which type of key the same descriptions become. There is no default, so a
  // compiler that warns about unhandled enumerators points here when a property is added; without
  // its case, the track would keep its empty keys.
  switch (track.property()) {
    case TrackProperty::position: built.keys = tweenedKeys<PositionKey>(track.keys()); break;
    case TrackProperty::scale: built.keys = tweenedKeys<ScaleKey>(track.keys()); break;
    case TrackProperty::rotationSkew: built.keys = tweenedKeys<RotationSkewKey>(track.keys()); break;
    case TrackProperty::texture: built.keys = textureKeys(track.keys(), sheets); break;
  }
  return built;
}

TimelineAnimation buildAnimation(const Timeline& timeline, const Node& root, SheetCache& sheets) {
  TimelineAnimation animation{timeline.duration, timeline.timeSpeed, {}, {}};
  for (const TrackDescription& track : timeline.tracks) animation.tracks.push_back(buildTrack(track, root, sheets));
  for (const ClipDescription& clip : timeline.clips) {
    animation.clips.push_back({Text::constant(clip.name), clip.start, clip.end});
  }
  return animation;
}

/// Allocates a node's block with room for its children after it, and says where that room starts.
template <class Block>
struct WithRoomForChildren {
  using value_type = Block;

  std::size_t children;
  // Written by the one allocation that makes the node. The copy that the shared pointer keeps to free the block
  // still points at the builder's local, but freeing never reads it.
  ChildList::Child** room;

  // Both members must survive the conversion below: allocate_shared rebinds the allocator to its
  // own block type, which holds the node and the reference counts, and allocates with that
  // converted copy.
  WithRoomForChildren(std::size_t count, ChildList::Child** where) : children(count), room(where) {}
  template <class Other>
  WithRoomForChildren(const WithRoomForChildren<Other>& other) : children(other.children), room(other.room) {}

  Block* allocate(std::size_t count) {
    // A type's size is a multiple of its alignment, so the address just past the block suits a
    // child pointer as long as the block is aligned at least as strictly.
    static_assert(alignof(Block) >= alignof(ChildList::Child));
    // With one block and three children this asks for sizeof(Block) + 3 * sizeof(Child) bytes, and
    // the room starts right behind the block.
    auto* const block =
        static_cast<Block*>(::operator new(count * sizeof(Block) + children * sizeof(ChildList::Child)));
    *room = reinterpret_cast<ChildList::Child*>(block + count);
    return block;
  }
  // The unsized delete needs no count of children, so it frees blocks with any amount of room.
  void deallocate(Block* block, std::size_t /*count*/) { ::operator delete(block); }

  /// Any of them frees what another allocated.
  template <class Other>
  bool operator==(const WithRoomForChildren<Other>& /*other*/) const {
    return true;
  }
};

}  // namespace

/// Walks a layout's descriptions, which stand in creation order, and makes a node of each.
class TreeBuilder {
public:
  // The first entry is the root and decides for the whole tree whether slots are stored. The list
  // must therefore have at least one entry.
  TreeBuilder(const Layout& layout, const Client& client, ResultSlots& slots)
      : nodes_(layout.nodes), client_(client), slots_(nodes_.front().slotted ? &slots : nullptr) {}

  std::shared_ptr<Node> buildRoot() {
    const NodeDescription& described = nodes_[created_++];
    auto root = allocate<Node>(described.childCount);
    // The root takes only its name, its rule and its children from the description. Its other
    // fields keep the defaults of Node, unlike those that makeNode sets.
    root->name = Text::constant(described.name.view());
    if (described.sized) root->rule = described.rule;
    if (slots_) slots_->store(root);
    buildChildren(*root, described);
    return root;
  }

private:
  /// A node with its children in the same block, so that a tree costs one allocation per node.
  template <class Kind>
  static std::shared_ptr<Kind> allocate(std::size_t children) {
    // A node without children gets no room; if one is added later, its list starts on the heap.
    if (children == 0) return std::make_shared<Kind>();
    ChildList::Child* room = nullptr;
    auto node = std::allocate_shared<Kind>(WithRoomForChildren<Kind>{children, &room});
    // Must run before the first push_back, since it replaces the list's storage without moving
    // anything. The room is part of the node's own block, so it lasts as long as the list inside
    // the node.
    node->children_.useRoom(room, children);
    return node;
  }

  // Each recursive call moves the cursor past a whole subtree. Take a root with children A and B,
  // where A has one child: the entries are root, A, A's child, B. After A is built, the cursor
  // stands at B, which the loop reads next. A wrong childCount would shift every later node.
  void buildChildren(Node& parent, const NodeDescription& described) {
    const Size reference = referenceOf(described);
    for (std::size_t i = 0; i < described.childCount; ++i) {
      const NodeDescription& childDescribed = nodes_[created_++];
      // The reference stays valid through the recursion: this list has room for exactly childCount
      // children and does not grow, and deeper calls append to other lists.
      const auto& child = parent.children_.push_back(makeNode(childDescribed, reference));
      child->parent_ = &parent;
      // Stored before its own children are built, so slots fill in the order of the descriptions.
      if (slots_) slots_->store(child);
      if (childDescribed.childCount > 0) buildChildren(*child, childDescribed);
    }
  }

  std::shared_ptr<Node> makeNode(const NodeDescription& described, Size reference) {
    // Turns the kind known at run time into a type, so that overloading picks the right fill.
    // Panel and Pager have none of their own and use the one for Container, their closest base.
    auto node = visitKind(described.kind, [&]<class Kind>(std::type_identity<Kind>) -> std::shared_ptr<Node> {
      auto made = allocate<Kind>(described.childCount);
      fill(*made, described);
      static_assert(isWidget(Kind::nodeKind) == std::derived_from<Kind, Widget>);
      if constexpr (std::derived_from<Kind, Widget>) made->layoutEnabled = true;
      return made;
    });
    node->name = Text::constant(described.name.view());
    // The cursor has already moved past this node, so the default tag is its index plus one: the
    // root's first child, at index 1, gets tag 2.
    node->tag = described.tag.value_or(static_cast<int>(created_));
    node->visible = described.visible;
    node->touch = described.touch;
    node->cascadeColour = true;
    node->cascadeOpacity = true;
    node->colour = described.colour;
    node->opacity = described.opacity;
    node->anchor = described.anchor;
    node->position = described.position;
    node->scale = described.scale;
    node->rotationSkew = described.rotationSkew;
    // Has to follow fill, because the size of an unsized label is estimated from the text that
    // fill took from the string table.
    node->rule = described.sized ? described.rule : ruleOfUnsized(node->as<Label>(), described, reference);
    return node;
  }

  /// Only a label that reads a string table can be left without a size: there was no text to estimate it from.
  static LayoutRule ruleOfUnsized(const Label& label, const NodeDescription& described, Size reference) {
    return deriveRule(described, estimateLabelSize(label.text, described.text.fontSize), reference);
  }

  Texture texture(Picture picture) const { return takeTexture(picture, *client_.sheetCache); }

  void fill(Node& /*anchorSlot*/, const NodeDescription& /*described*/) const {}

  void fill(Container& container, const NodeDescription& described) const {
    ContainerBackground& background = container.background;
    background.texture = texture(described.picture);
    background.nineSlice = described.nineSlice;
    background.colourMode = described.colourMode;
    background.colour = described.fillColour;
    background.opacity = described.fillOpacity;
    background.clipping = described.clipping;
  }

  void fill(List& list, const NodeDescription& described) const {
    list.direction = described.direction;
    list.gravity = described.gravity;
    list.itemMargin = described.itemMargin;
    // The cast selects the overload for Container. Without it the call would pick this function
    // again and never end. ScrollArea does the same.
    fill(static_cast<Container&>(list), described);
  }

  void fill(ScrollArea& area, const NodeDescription& described) const {
    area.direction = described.direction;
    area.bounce = described.bounce;
    area.innerSize = described.innerSize;
    fill(static_cast<Container&>(area), described);
  }

  void fill(Image& image, const NodeDescription& described) const {
    image.texture = texture(described.picture);
    image.flipX = described.flipX;
    image.flipY = described.flipY;
    image.nineSlice = described.nineSlice;
  }

  void fill(Button& button, const NodeDescription& described) const {
    button.texture = texture(described.picture);
    // The same description field serves two kinds: activePicture is the pressed look of a button
    // and the selected look of a check box.
    button.pressedTexture = texture(described.activePicture);
    button.disabledTexture = texture(described.disabledPicture);
    button.title.text = takeText(described.text, *client_.QvtString1, "QvtString1");
    button.title.font = fontOf(described.text);
    button.title.fontSize = described.text.fontSize;
    button.title.colour = described.text.colour;
    button.flipX = described.flipX;
    button.nineSlice = described.nineSlice;
  }

  void fill(CheckBox& box, const NodeDescription& described) const {
    box.texture = texture(described.picture);
    box.selectedTexture = texture(described.activePicture);
    box.disabledTexture = texture(described.disabledPicture);
    box.crossTexture = texture(described.crossPicture);
    box.disabledCrossTexture = texture(described.disabledCrossPicture);
    box.selected = described.selected;
  }

  void fill(ProgressBar& bar, const NodeDescription& described) const {
    bar.texture = texture(described.picture);
    bar.percent = described.percent;
  }

  void fill(Sprite& sprite, const NodeDescription& described) const { sprite.texture = texture(described.picture); }

  void fill(Label& label, const NodeDescription& described) const {
    label.sizedByContent = !described.fixedArea;
    label.text = takeText(described.text, *client_.QvtString2, "QvtString2");
    label.font = fontOf(described.text);
    label.fontSize = described.text.fontSize;
    label.textColour = described.text.colour;
    label.alignX = described.alignX;
    label.alignY = described.alignY;
    label.outline = described.outline;
    label.shadow = described.shadow;
    label.touchScaleChange = described.touchScaleChange;
  }

  void fill(DigitLabel& digits, const NodeDescription& described) const {
    // Only the literal is used here, as for the text of a TextInput; an entry number would not be
    // looked up.
    digits.text = Text::constant(described.text.literal);
    digits.texture = texture(described.picture);
    digits.cell = described.cell;
  }

  void fill(TextInput& input, const NodeDescription& described) const {
    input.lineBreakWithoutSpaces = true;
    input.font = fontOf(described.text);
    input.fontSize = described.text.fontSize;
    input.placeholder = Text::constant(described.placeholder);
    input.text = Text::constant(described.text.literal);
    input.maxLengthOn = described.maxLengthOn;
    input.maxLength = described.maxLength;
  }

  std::span<const NodeDescription> nodes_;
  const Client& client_;
  ResultSlots* slots_;  // Null unless the layout is slotted.
  // Index of the next description to read, shared by all levels of the recursion.
  std::size_t created_ = 0;
};

// If a text is missing, the exception leaves no partial result: the nodes made so far are released
// with their owners.
LayoutResult build(const Layout& layout, const Client& client) {
  LayoutResult result;
  result.extension = client.VykExtend;
  result.root = TreeBuilder{layout, client, result.slots}.buildRoot();
  result.animation = buildAnimation(layout.timeline, *result.root, *client.sheetCache);
  return result;
}

}  // namespace lyo
