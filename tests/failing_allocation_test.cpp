// Runs on its own, since it replaces the global allocation functions: while `failing` is on, every allocation throws;
// a countdown makes just one of them throw; and a hook may look at the process at each allocation. Another countdown
// makes one of Cairo's own calls of `malloc`, `calloc` or `realloc` fail. It also replaces `close`, to count the closes
// of a descriptor that is not open or that a program run would have inherited, and to report a late write error; `read`
// and `write`, so that a signal can be made to interrupt them, `read` to count the bytes that it gives too, and `write`
// to note the signals held back as it is called; and `openat`, so that a link can be planted at the name of a file the
// instant before it is made, and something else swapped in at the name of a file as it is found or opened again.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include "platform/canvas.h"
#include "platform/painter.h"
#include "platform/resource_file.h"
#include "tests/asset_folder.h"
#include "tests/support.h"
#include "tools/layoutview/render.h"

namespace {

bool failing = false;
/// While positive, how many allocations are still to come up to the one that throws, which sets it back to nought.
long failingIn = 0;
/// While set, called at each allocation, though not at those that it makes itself.
void (*onAllocation)() = nullptr;

void* allocate(std::size_t size) {
  if (failing || (failingIn > 0 && --failingIn == 0)) throw std::bad_alloc{};
  if (onAllocation) {
    const auto hook = std::exchange(onAllocation, nullptr);
    hook();
    onAllocation = hook;
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc{};
}

/// While positive, how many of Cairo's own calls of the C allocation functions are still to come up to the one that
/// fails, which sets it back to nought. Those that Cairo makes through the libraries that it uses never fail: some of
/// Cairo's ways out of those failures end the process.
long cairoFailingIn = 0;
/// The same for FreeType's own calls.
long freetypeFailingIn = 0;

/// How many times `close` was given a descriptor that was not open, as when one is closed a second time.
int closesOfNothing = 0;
/// How many descriptors were closed that were not closed on exec, so that a program run meanwhile would have had them.
int closesOfInherited = 0;
/// While set, the next close of a file open for writing closes it and then fails with this error, as a file system that
/// reports a write late does: over a network, or once a quota is passed.
int lateWriteError = 0;
/// While on, every other `read` and `write` fails as if a signal had come before it moved a byte, the first among them.
bool interrupting = false;
bool interruptedLast = false;
/// How many bytes `read` has given, all told.
std::size_t bytesRead = 0;
/// While on, `write` notes the signals that the thread held back as it was called.
bool watchingSignals = false;
std::optional<sigset_t> signalsHeldAtWrite;

/// While set, a link to this is planted at the name of the next file to be made, just before it is made.
const char* plantedLinkTo = nullptr;

/// What is renamed onto a file's path at the instant after its name is found without being opened for reading, or
/// before it is opened again by its name. Matched by that name as `openat` is given it: the path, or its last name.
struct Swap {
  std::filesystem::path from;
  std::filesystem::path onto;
  std::string name = onto.filename().string();
  bool beforeReopening = false;
};
std::optional<Swap> swap;

/// Renames what `swap` holds onto its path if `openat` is given that path's `name` with `flags`, and this is the
/// moment: once it has been `opened` to be found, or before it is opened again.
void swapAt(const char* name, int flags, bool opened) {
  if (!swap || (swap->onto.native() != name && swap->name != name)) return;
  const bool finding = (flags & O_PATH) != 0;
  if (swap->beforeReopening ? !finding && !opened : finding && opened) {
    if (std::rename(swap->from.c_str(), swap->onto.c_str()) == 0) swap.reset();
  }
}

bool interrupted() {
  interruptedLast = interrupting && !interruptedLast;
  if (interruptedLast) errno = EINTR;
  return interruptedLast;
}

}  // namespace

extern "C" int close(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFD);
  if (flags >= 0 && (flags & FD_CLOEXEC) == 0) ++closesOfInherited;
  const bool written = lateWriteError != 0 && (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_WRONLY;
  const auto result = static_cast<int>(syscall(SYS_close, descriptor));
  if (result != 0 && errno == EBADF) ++closesOfNothing;
  if (result != 0 || !written) return result;
  errno = std::exchange(lateWriteError, 0);
  return -1;
}

extern "C" int openat(int folder, const char* name, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0) {
    std::va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
    if (plantedLinkTo) symlinkat(std::exchange(plantedLinkTo, nullptr), folder, name);
  }
  swapAt(name, flags, false);
  const auto result = static_cast<int>(syscall(SYS_openat, folder, name, flags, mode));
  swapAt(name, flags, true);
  return result;
}

extern "C" ssize_t read(int descriptor, void* bytes, std::size_t size) {
  if (interrupted()) return -1;
  const ssize_t length = syscall(SYS_read, descriptor, bytes, size);
  if (length > 0) bytesRead += length;
  return length;
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t size) {
  if (watchingSignals) pthread_sigmask(SIG_SETMASK, nullptr, &signalsHeldAtWrite.emplace());
  return interrupted() ? -1 : syscall(SYS_write, descriptor, bytes, size);
}

#ifndef LYO_UNDER_ADDRESS_SANITIZER
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace {

/// Whether the allocation is made from `caller` in the library whose countdown is on, Cairo or FreeType, and is the one
/// that the countdown comes down to.
bool failsInLibrary(void* caller) {
  const bool cairo = cairoFailingIn > 0;
  long& countdown = cairo ? cairoFailingIn : freetypeFailingIn;
  Dl_info library{};
  if (countdown <= 0 || !dladdr(caller, &library) || !library.dli_fname ||
      !std::strstr(library.dli_fname, cairo ? "libcairo" : "libfreetype") || --countdown > 0) {
    return false;
  }
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" void* malloc(std::size_t size) {
  return failsInLibrary(__builtin_return_address(0)) ? nullptr : __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  return failsInLibrary(__builtin_return_address(0)) ? nullptr : __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, std::size_t size) {
  return failsInLibrary(__builtin_return_address(0)) ? nullptr : __libc_realloc(block, size);
}
#endif

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace lyo {
namespace {

/// Runs `action` with every allocation failing, and says whether it threw for want of memory.
template <class Action>
bool runsOutOfMemory(Action action) {
  failing = true;
  try {
    action();
  } catch (const std::bad_alloc&) {
    failing = false;
    return true;
  }
  failing = false;
  return false;
}

std::vector<std::string> namesOfChildren(const Node& node) {
  std::vector<std::string> names;
  for (const auto& child : node.children()) names.push_back(child->name.string());
  return names;
}

// A built node has room for just the children that it was built with.
constexpr auto twoPanels = sizedRoot(100, 100).holds(
    panel("from").holds(anchorSlot("a1"), anchorSlot("b1"), anchorSlot("c1")),
    panel("to").holds(anchorSlot("w1"), anchorSlot("x1"), anchorSlot("y1"), anchorSlot("z1")));

TEST(FailingAllocation, AppendLeavesTheChildWhereItWasAndTheNewParentAsItWas) {
  auto root = create<twoPanels>().root;
  Node& from = root->get("from");
  Node& to = root->get("to");
  Node* const b = from.children()[1].get();

  // The old parent's was the only share: a child lost on the way would be gone.
  EXPECT_TRUE(runsOutOfMemory([&] { to.append(from.children()[1]); }));
  EXPECT_EQ(namesOfChildren(from), (std::vector<std::string>{"a1", "b1", "c1"}));
  EXPECT_EQ(from.children()[1].get(), b);
  EXPECT_EQ(b->parent(), &from);
  EXPECT_EQ(namesOfChildren(to), (std::vector<std::string>{"w1", "x1", "y1", "z1"}));

  EXPECT_TRUE(runsOutOfMemory([&] { to.append(to.children().front()); })) << "moving to the end of a full list";
  EXPECT_EQ(namesOfChildren(to), (std::vector<std::string>{"w1", "x1", "y1", "z1"}));

  auto loose = std::make_shared<Sprite>();
  EXPECT_TRUE(runsOutOfMemory([&] { to.append(std::move(loose)); }));
  ASSERT_NE(loose, nullptr) << "the caller keeps a child that it handed over";
  EXPECT_EQ(loose->parent(), nullptr);

  to.append(from.children()[1]);
  EXPECT_EQ(namesOfChildren(from), (std::vector<std::string>{"a1", "c1"}));
  EXPECT_EQ(namesOfChildren(to), (std::vector<std::string>{"w1", "x1", "y1", "z1", "b1"}));
  EXPECT_EQ(b->parent(), &to);
}

using platform::bytesOr;
using platform::contentsOf;
using platform::Descriptors;
using platform::openDescriptors;

platform::Bitmap aPicture() {
  platform::Bitmap picture{64, 64};
  picture.fillRows([](int y, std::span<std::uint32_t> pixels) {
    for (std::uint32_t x = 0; x < pixels.size(); ++x) {
      pixels[x] =
          0xFF000000 | x * 4 << 16 | static_cast<std::uint32_t>(y) * 4 << 8 | (x ^ static_cast<std::uint32_t>(y));
    }
  });
  return picture;
}

TEST(FailingAllocation, APictureIsWrittenWholeOrNotAtAllWhicheverAllocationFails) {
  const platform::AssetFolder folder;
  const platform::Bitmap picture = aPicture();
  const std::filesystem::path path = folder.root() / "picture.png";
  picture.writePng(path);
  const std::string whole = contentsOf(folder.root()).at("picture.png");
  folder.write("picture.png", "as it was");
  const auto before = contentsOf(folder.root());
  const Descriptors open = openDescriptors();

  // The first allocation to fail, then the second, and so on, until none is left to fail.
  for (long nth = 1;; ++nth) {
    ASSERT_LT(nth, 10000) << "writing never comes to an end";
    failingIn = nth;
    bool threw = false;
    try {
      picture.writePng(path);
    } catch (const std::exception&) {
      threw = true;
    }
    failingIn = 0;
    EXPECT_EQ(openDescriptors(), open) << "allocation " << nth;
    if (!threw) {
      EXPECT_GT(nth, 1) << "writing allocates nothing";
      EXPECT_EQ(contentsOf(folder.root()), (std::map<std::string, std::string>{{"picture.png", whole}}))
          << "allocation " << nth;
      break;
    }
    ASSERT_EQ(contentsOf(folder.root()), before) << "allocation " << nth;
  }
}

/// A layout of one node that shows `Kind` in a box of 6 x 4 pixels.
template <class Kind>
constexpr auto alone(Kind node) {
  return sizedRoot(6, 4).holds(node.size(6, 4).anchor(0, 0));
}

// None of them has text or is turned, since Cairo's fill of any other shape than upright boxes may end the process
// where an allocation fails.
constexpr auto filled = alone(panel("it").fill(Colour{40, 80, 120}, 200));
constexpr auto pictured = alone(image("it", "quad.png"_file));
constexpr auto sliced = alone(image("it", "frame.png"_file).nineSlice(1, 1, 1, 1));
constexpr auto cut = alone(image("it", "sheet/cut.png"_frame));
constexpr auto standIn = alone(image("it", "absent.png"_file));

/// Paints `root` with each of Cairo's allocations failing in turn, the first, then the second, and so on until none is
/// left to fail. Returns the first whose failure left the picture other than whole with nothing more named, or 0.
long failsUnnamed(Node& root, const std::filesystem::path& folder) {
  const auto paint = [&](platform::Bitmap& picture) {
    platform::Resources resources{folder};
    resources.load("ui/0.plist");
    platform::paint(root, resources, picture);
    return resources.problems();
  };
  platform::Bitmap whole{6, 4};
  const std::vector<std::string> problems = paint(whole);
  const platform::Pixels expected = platform::pixelsOf(whole);
  for (long nth = 1; nth < 100000; ++nth) {
    platform::Bitmap picture{6, 4};
    std::optional<std::vector<std::string>> named;
    cairoFailingIn = nth;
    try {
      named = paint(picture);
    } catch (const std::bad_alloc&) {  // which the tool names
    }
    const bool failed = cairoFailingIn == 0;
    cairoFailingIn = 0;
    if (!failed) {
      EXPECT_GT(nth, 1) << "Cairo allocates nothing";
      return 0;
    }
    if (named == problems && platform::pixelsOf(picture) != expected) return nth;
  }
  ADD_FAILURE() << "painting never comes to an end";
  return 0;
}

TEST(FailingAllocation, APictureIsPaintedWholeOrAFailureNamedWhicheverOfCairosAllocationsFails) {
#ifdef LYO_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's allocator cannot be made to fail";
#endif
  using platform::blue, platform::green, platform::red, platform::white;
  const platform::AssetFolder folder;
  folder.writePng("quad.png", {{red, green}, {blue, white}});
  folder.writePng("frame.png", {{red, green, blue}, {green, white, green}, {blue, green, white}});
  folder.writePng("ui/atlas.png", {{white, red}, {green, blue}});
  folder.write("ui/0.plist",
               "<?xml version='1.0'?><plist><dict><key>frames</key><dict><key>vorpa_res/ui/sheet/cut.png</key><dict>"
               "<key>frame</key><string>{{0,0},{2,2}}</string></dict></dict><key>metadata</key><dict>"
               "<key>textureFileName</key><string>atlas.png</string></dict></dict></plist>");
  const std::pair<const char*, std::shared_ptr<Node>> cases[] = {{"a panel's colour", create<filled>().root},
                                                                 {"a picture", create<pictured>().root},
                                                                 {"a picture in nine slices", create<sliced>().root},
                                                                 {"a frame of a sheet", create<cut>().root},
                                                                 {"a stand-in", create<standIn>().root}};
  for (const auto& [what, root] : cases) EXPECT_EQ(failsUnnamed(*root, folder.root()), 0) << what;
}

/// What drawing a layout came to: its picture, if one is written, and every problem named, in the tool's words.
struct Drawn {
  std::optional<platform::Pixels> pixels;
  std::vector<std::string> named;
};

Drawn draw(std::string_view module, const std::optional<std::filesystem::path>& assets) {
  const auto resources = std::make_shared<platform::Resources>(assets);
  Drawn drawn;
  std::optional<std::string> problem;
  try {
    const view::Snapshot snapshot = view::render(module, resources, {});
    drawn.pixels = platform::pixelsOf(snapshot.picture);
    problem = snapshot.problem;
  } catch (const std::bad_alloc&) {
    problem = "out of memory, so no picture is written";
  }
  resources->reportFontsThatDrewNothing();
  drawn.named = resources->problems();
  if (problem) drawn.named.push_back(*problem);
  return drawn;
}

TEST(FailingAllocation, TextIsDrawnWholeOrAWantOfMemoryNamedWhicheverOfFreeTypesAllocationsFails) {
#ifdef LYO_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's allocator cannot be made to fail";
#endif
  const platform::AssetFolder folder;
  folder.write("font0.ttf",
               platform::readFile("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", platform::largestFontFile));
  const std::pair<const char*, std::optional<std::filesystem::path>> cases[] = {{"the machine's font", std::nullopt},
                                                                                {"a font0.ttf", folder.root()}};
  constexpr std::string_view module = "common/countDownCommon";
  for (const auto& [font, assets] : cases) {
    freetypeFailingIn = std::numeric_limits<long>::max();
    const Drawn whole = draw(module, assets);
    const long allocations = std::numeric_limits<long>::max() - std::exchange(freetypeFailingIn, 0);
    ASSERT_TRUE(whole.pixels) << font;
    ASSERT_GT(allocations, 1) << "FreeType allocates nothing with " << font;
    // Checking a font0.ttf loads each of its glyphs, all alike, so of the allocations between the first and the last
    // few hundred only every 16th is made to fail.
    for (long nth = 1; nth <= allocations; ++nth) {
      if (nth > 300 && nth <= allocations - 300 && nth % 16 != 0) continue;
      freetypeFailingIn = nth;
      const Drawn drawn = draw(module, assets);
      ASSERT_EQ(std::exchange(freetypeFailingIn, 0), 0) << font << ", allocation " << nth << " was not made";
      std::vector<std::string> added;
      std::ranges::copy_if(drawn.named, std::back_inserter(added),
                           [&](const std::string& name) { return std::ranges::count(whole.named, name) == 0; });
      const bool asWhole = drawn.pixels == whole.pixels && drawn.named == whole.named;
      const bool wantOfMemory = !added.empty() && std::ranges::all_of(added, [](const std::string& name) {
        return name.find("out of memory") != std::string::npos;
      });
      EXPECT_TRUE(asWhole || wantOfMemory) << font << ", allocation " << nth << ": " << testing::PrintToString(added);
    }
  }
}

/// How one attempt to paint with one of Cairo's allocations failing ended.
enum class Painted { whole, named, unnamed, misnamed, nothingFailed, ended };

/// Paints `root` on a picture of `width` x `height`, with resources from `folder` and the `nth` of Cairo's allocations
/// failing, in a child process: a failed allocation while Cairo fills a shape of many edges, as text is, can end the
/// process, and the attempt is then `ended`. The child's Cairo starts as a program's does, and first draws a box inside
/// two clips, so that it has a context, clips and a colour to use again, as a program that has drawn before has. Cairo
/// drops a composite whose clip it cannot allocate without an error (see docs/edge-cases.md), which no check can name.
Painted paintInChild(Node& root, const std::filesystem::path& folder, int width, int height, long nth,
                     const std::vector<std::string>& problems, const platform::Pixels& whole) {
  std::cout.flush();
  std::cerr.flush();
  const pid_t child = fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
    return Painted::ended;
  }
  if (child == 0) {
    cairo_debug_reset_static_data();
    {
      platform::Bitmap scratch{2, 2};
      platform::Canvas canvas{scratch};
      const auto outer = canvas.save();
      canvas.clip({0, 0, 1, 1});
      const auto inner = canvas.save();
      canvas.clip({0, 0, 1, 1});
      canvas.fill({0, 0, 2, 2}, {});
    }
    platform::Bitmap picture{width, height};
    platform::Resources resources{folder};
    std::optional<std::vector<std::string>> named;
    cairoFailingIn = nth;
    try {
      platform::paint(root, resources, picture);
      named = resources.problems();
    } catch (const std::bad_alloc&) {  // which the tool names
    }
    const bool failed = cairoFailingIn == 0;
    cairoFailingIn = 0;
    if (!failed) _exit(static_cast<int>(Painted::nothingFailed));
    if (named != problems) {
      // A file of the folder that a want of memory kept from being read is named so, and never as broken.
      const bool forMemory = !named || std::ranges::all_of(*named, [&](const std::string& problem) {
        return std::ranges::find(problems, problem) != problems.end() || problem.ends_with(": out of memory");
      });
      _exit(static_cast<int>(forMemory ? Painted::named : Painted::misnamed));
    }
    _exit(static_cast<int>(platform::pixelsOf(picture) == whole ? Painted::whole : Painted::unnamed));
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) <= static_cast<int>(Painted::nothingFailed)
             ? static_cast<Painted>(WEXITSTATUS(status))
             : Painted::ended;
}

/// Which of Cairo's allocations, failing, ended each way: the first, then the second, and so on until none is left.
std::map<Painted, std::vector<long>> paintFailingEachInTurn(Node& root, const std::filesystem::path& folder, int width,
                                                            int height) {
  platform::Bitmap picture{width, height};
  platform::Resources resources{folder};
  platform::paint(root, resources, picture);
  const platform::Pixels whole = platform::pixelsOf(picture);
  std::map<Painted, std::vector<long>> ended;
  for (long nth = 1; nth < 10000; ++nth) {
    const Painted painted = paintInChild(root, folder, width, height, nth, resources.problems(), whole);
    if (painted == Painted::nothingFailed) return ended;
    ended[painted].push_back(nth);
  }
  ADD_FAILURE() << "painting never comes to an end";
  return ended;
}

// Painted at its own size, so that the fill of its text is the last stroke, which no later check follows.
constexpr auto text = sizedRoot(24, 16).holds(label("it", "8", 14).size(24, 16).anchor(0, 0));

TEST(FailingAllocation, TextAndAPictureFromTheFolderArePaintedWholeOrAFailureNamedWhicheverOfCairosAllocationsFails) {
#ifdef LYO_UNDER_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer's allocator cannot be made to fail";
#endif
  using platform::blue, platform::green, platform::red, platform::white;
  const platform::AssetFolder folder;
  folder.writePng("quad.png", {{red, green}, {blue, white}});
  const struct {
    const char* what;
    std::shared_ptr<Node> root;
    int width;
    int height;
  } cases[] = {{"a label", create<text>().root, 24, 16}, {"a picture from the folder", create<pictured>().root, 6, 4}};
  for (const auto& [what, root, width, height] : cases) {
    auto ended = paintFailingEachInTurn(*root, folder.root(), width, height);
    EXPECT_THAT(ended[Painted::unnamed], testing::IsEmpty()) << what << ": allocations whose failure went unnamed";
    EXPECT_THAT(ended[Painted::misnamed], testing::IsEmpty())
        << what << ": allocations whose failure was named otherwise";
    // Not all ended by Cairo: the failures of the allocations that the text's path and the picture's decoding make are
    // named only by the checks that follow them.
    EXPECT_THAT(ended[Painted::named], testing::Not(testing::IsEmpty()))
        << what << ": " << ended[Painted::ended].size() << " attempts ended by Cairo";
  }
}

/// Descriptors of /dev/null, one opened at each allocation. Were one closed by a descriptor's owner closing it a
/// second time, it would be gone, or its number given again to a later one.
std::array<int, 256> sentinels;
std::size_t sentinelCount = 0;

void openSentinel() {
  if (sentinelCount == sentinels.size()) return;
  const int sentinel = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (sentinel >= 0) sentinels[sentinelCount++] = sentinel;
}

TEST(FailingAllocation, AFailedWriteClosesEachOfItsDescriptorsOnce) {
  const platform::AssetFolder folder;
  std::filesystem::create_directory(folder.root() / "folder.png");
  const auto before = contentsOf(folder.root());
  const Descriptors open = openDescriptors();
  struct stat null {};
  ASSERT_EQ(stat("/dev/null", &null), 0);

  const platform::Bitmap picture = aPicture();
  const std::filesystem::path path = folder.root() / "folder.png";
  // The new file is closed before it is renamed, which fails, and the reason is allocated after that.
  sentinelCount = 0;
  closesOfNothing = 0;
  onAllocation = openSentinel;
  EXPECT_THROW(picture.writePng(path), std::runtime_error);
  onAllocation = nullptr;
  EXPECT_EQ(closesOfNothing, 0) << "a descriptor was closed twice with nothing opened between";

  ASSERT_GT(sentinelCount, 0u);
  const std::span<int> opened{sentinels.data(), sentinelCount};
  for (const int sentinel : opened) {
    struct stat status {};
    EXPECT_TRUE(fstat(sentinel, &status) == 0 && status.st_dev == null.st_dev && status.st_ino == null.st_ino)
        << "descriptor " << sentinel << " was closed";
    EXPECT_EQ(std::ranges::count(opened, sentinel), 1) << "descriptor " << sentinel << " was closed and given again";
  }
  Descriptors withSentinels = open;
  for (const int sentinel : opened) withSentinels[sentinel] = true;
  EXPECT_EQ(openDescriptors(), withSentinels);
  for (const int sentinel : opened) close(sentinel);
  EXPECT_EQ(contentsOf(folder.root()), before);
}

/// What is learnt, at each allocation, of the descriptors that were not open at first.
Descriptors openAtFirst;
int notClosedOnExec = -1;
std::size_t mostOpenAtOnce = 0;

void checkCloseOnExec() {
  std::size_t opened = 0;
  for (std::size_t descriptor = 0; descriptor < openAtFirst.size(); ++descriptor) {
    const int flags = fcntl(static_cast<int>(descriptor), F_GETFD);
    if (flags < 0 || openAtFirst[descriptor]) continue;
    ++opened;
    if ((flags & FD_CLOEXEC) == 0 && notClosedOnExec < 0) notClosedOnExec = static_cast<int>(descriptor);
  }
  mostOpenAtOnce = std::max(mostOpenAtOnce, opened);
}

/// Runs `read` with each allocation checking that every descriptor opened meanwhile is closed on exec, and says how
/// many were open at most at once.
template <class Read>
std::size_t openAtMostAndClosedOnExec(Read read) {
  openAtFirst = openDescriptors();
  notClosedOnExec = -1;
  mostOpenAtOnce = 0;
  onAllocation = checkCloseOnExec;
  read();
  onAllocation = nullptr;
  EXPECT_EQ(notClosedOnExec, -1) << "a descriptor opened meanwhile is left open across exec";
  return mostOpenAtOnce;
}

TEST(FailingAllocation, EachDescriptorOpenedToReadOrWriteAFileIsClosedOnExec) {
  const platform::AssetFolder folder;
  const std::string bytes(100, 'x');  // Enough to be allocated while the file is open.
  folder.write("a/c/file", bytes);
  std::filesystem::create_directories(folder.root() / "a/b");
  std::filesystem::create_symlink("../c/file", folder.root() / "a/b/link");

  std::string read;
  // At the most, the folder itself, "a", and "c" with the file in it both found and opened for reading.
  EXPECT_GE(openAtMostAndClosedOnExec([&] {
              const platform::ResourceFolder resources{folder.root()};
              read = resources.read("a/b/link", 1000);
            }),
            5u);
  EXPECT_EQ(read, bytes);

  read.clear();
  EXPECT_GE(openAtMostAndClosedOnExec([&] { read = platform::readFile(folder.root() / "a/c/file", 1000); }), 2u);
  EXPECT_EQ(read, bytes);

  // Nothing is allocated while the new file of a picture is open, so each descriptor is looked at as it is closed.
  closesOfInherited = 0;
  aPicture().writePng(folder.root() / "picture.png");
  EXPECT_EQ(closesOfInherited, 0) << "writing a picture leaves a descriptor open across exec";
}

TEST(NewPictureFile, IsMadeAfreshWhereALinkWasPlantedAtItsName) {
  const platform::AssetFolder folder;
  const platform::Bitmap picture = aPicture();
  picture.writePng(folder.root() / "plain.png");
  const std::string whole = contentsOf(folder.root()).at("plain.png");
  folder.write("target", "as it was");

  const std::string target = (folder.root() / "target").string();
  plantedLinkTo = target.c_str();
  EXPECT_NO_THROW(picture.writePng(folder.root() / "picture.png"));
  EXPECT_EQ(plantedLinkTo, nullptr) << "no link was planted";
  plantedLinkTo = nullptr;
  EXPECT_EQ(contentsOf(folder.root()).at("target"), "as it was");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.root() / "picture.png"));
  EXPECT_EQ(contentsOf(folder.root()).at("picture.png"), whole);
}

TEST(NewPictureFile, PutsNoPictureInPlaceWhereItsCloseReportsALateWriteError) {
  const platform::AssetFolder folder;
  const platform::Bitmap picture = aPicture();
  folder.write("old.png", "as it was");
  const Descriptors open = openDescriptors();
  for (const int error : {EIO, EDQUOT}) {
    for (const char* name : {"old.png", "new.png"}) {
      const auto before = contentsOf(folder.root());
      const std::filesystem::path path = folder.root() / name;
      lateWriteError = error;
      closesOfNothing = 0;
      const std::string said = "cannot write " + path.string() + ": " + std::strerror(error);
      EXPECT_THAT([&] { picture.writePng(path); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(said)));
      EXPECT_EQ(lateWriteError, 0) << "the new file was not closed";
      lateWriteError = 0;
      EXPECT_EQ(contentsOf(folder.root()), before) << name << ", " << std::strerror(error);
      EXPECT_EQ(openDescriptors(), open) << name;
      EXPECT_EQ(closesOfNothing, 0) << "the new file was closed again";
    }
  }
}

TEST(NewPictureFile, IsWrittenWithTheSignalsThatTheClientHoldsBackAsTheyWere) {
  // A client's handling of signals, a Ctrl-C that ends it at once among them, is its own.
  const platform::AssetFolder folder;
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGUSR1);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &held, &before);
  watchingSignals = true;
  aPicture().writePng(folder.root() / "picture.png");
  watchingSignals = false;
  ASSERT_TRUE(signalsHeldAtWrite) << "nothing was written";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1}) {
    EXPECT_EQ(sigismember(&*signalsHeldAtWrite, signal), signal == SIGUSR1) << strsignal(signal);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

/// The two ways that a file is read: from the resource folder `folder`, or by its path, as the machine's font is.
std::map<std::string, std::function<std::string()>> readersOf(const std::filesystem::path& folder,
                                                              std::string_view name) {
  return {{"in the resource folder", [=] { return platform::ResourceFolder{folder}.read(name, 100); }},
          {"as a font", [path = folder / name] { return platform::readFile(path, 100); }}};
}

TEST(FoundFile, IsReadThroughTheDescriptorThatFoundIt) {
  if (access("/proc/self/fd", F_OK) != 0) GTEST_SKIP() << "/proc is not mounted";
  const platform::AssetFolder folder;
  for (const auto& [how, read] : readersOf(folder.root(), "found.txt")) {
    folder.write("found.txt", "found");
    folder.write("other.txt", "swapped in");
    swap = Swap{.from = folder.root() / "other.txt", .onto = folder.root() / "found.txt"};
    EXPECT_EQ(bytesOr(read), "found") << how;
    EXPECT_FALSE(swap) << "nothing was swapped in " << how;
    swap.reset();
    EXPECT_EQ(contentsOf(folder.root()), (std::map<std::string, std::string>{{"found.txt", "swapped in"}})) << how;
  }
}

TEST(FoundFile, WhereProcIsNotMountedWhatIsSwappedInIsNotWaitedOnNorALinkInTheFolderFollowed) {
  if (const std::string why = platform::whyProcCannotBeHidden(); !why.empty()) {
    GTEST_SKIP() << "/proc cannot be hidden: " << why;
  }
  const platform::AssetFolder folder;
  folder.write("other.txt", "swapped in");
  ASSERT_EQ(mkfifo((folder.root() / "pipe").c_str(), 0600), 0);
  // The machine's font is found through the links that lead to it, so one swapped in is followed as one already there
  // would be, and what it leads to is only read if it is a regular file.
  const struct {
    const char* swappedIn;
    const char* linkTo;  // Null for a pipe.
    const char* reader;
    const char* said;
  } cases[] = {
      {"a pipe", nullptr, "in the resource folder", "not a regular file"},
      {"a pipe", nullptr, "as a font", "not a regular file"},
      {"a link to a file", "other.txt", "in the resource folder", "Too many levels of symbolic links"},
      {"a link to a pipe", "pipe", "as a font", "not a regular file"},
  };
  std::string expected;
  for (const auto& [swappedIn, linkTo, reader, said] : cases) {
    expected += std::string{swappedIn} + ", " + reader + ": " + said + '\n';
  }
  // Apart, so that an opening that waits ends, and ended without the checks at exit that a sanitizer would make
  // through /proc.
  const auto readAll = [&] {
    alarm(10);
    if (const std::string why = platform::hideProc(); !why.empty()) {
      std::cerr << "/proc cannot be hidden: " << why << '\n';
      _exit(1);
    }
    if (access("/proc/self/fd", F_OK) == 0) std::cerr << "/proc is still there\n";
    // Each case is named before it is read, so that one that waits is the line left unfinished.
    for (const auto& [swappedIn, linkTo, reader, said] : cases) {
      const std::filesystem::path item = folder.root() / "swapped";
      if (linkTo) {
        std::filesystem::create_symlink(linkTo, item);
      } else if (mkfifo(item.c_str(), 0600) != 0) {
        std::cerr << "no pipe was made\n";
      }
      folder.write("found.txt", "found");
      swap = Swap{.from = item, .onto = folder.root() / "found.txt", .beforeReopening = true};
      std::cerr << swappedIn << ", " << reader << ": " << bytesOr(readersOf(folder.root(), "found.txt").at(reader))
                << '\n';
      if (swap) std::cerr << "nothing was swapped in\n";
      std::filesystem::remove(folder.root() / "found.txt");
    }
    _exit(0);
  };
  EXPECT_EXIT(readAll(), testing::ExitedWithCode(0), testing::StrEq(expected));
}

TEST(LargeFile, IsRefusedUnread) {
  const platform::AssetFolder folder;
  folder.write("large", std::string(101, 'x'));
  for (const auto& [how, read] : readersOf(folder.root(), "large")) {
    bytesRead = 0;
    EXPECT_THAT(bytesOr(read), testing::StartsWith("the file has 101 bytes, more than")) << how;
    EXPECT_EQ(bytesRead, 0u) << how;
  }
}

TEST(InterruptedCall, IsMadeAgainByTheReaderAndTheWriterOfFiles) {
  const platform::AssetFolder folder;
  const platform::Bitmap picture = aPicture();
  picture.writePng(folder.root() / "plain.png");
  const std::string whole = contentsOf(folder.root()).at("plain.png");

  interrupting = true;
  const auto write = [&] { picture.writePng(folder.root() / "interrupted.png"); };
  EXPECT_NO_THROW(write());
  EXPECT_EQ(contentsOf(folder.root()).at("interrupted.png"), whole);
  std::string asFont, asResource;
  EXPECT_NO_THROW(asFont = platform::readFile(folder.root() / "plain.png", 1 << 20));
  EXPECT_NO_THROW(asResource = platform::ResourceFolder{folder.root()}.read("plain.png", 1 << 20));
  interrupting = false;
  EXPECT_EQ(asFont, whole);
  EXPECT_EQ(asResource, whole);
}

}  // namespace
}  // namespace lyo
