/*
 * Checks the engine's frame loop and what hangs on it: timers, object lookup, handles, scene
 * changes, pointer input and filling a scene from a layout, and also sampling along a Path. Small
 * objects defined here record the calls the engine makes on them. The fixture starts scene "a"
 * with a clock moved by hand, so time passes only through Frame. Pushed input and scene changes
 * therefore show their effect after the next Frame.
 */
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Path.h"
#include "engine/SceneLayout.h"

namespace zel {
namespace {

// Writes its callbacks to a list the test owns, so the order of calls can be read afterwards.
// Without a list it stays silent, which is enough for the lookup tests.
struct Counter : Object {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void OnStep() override {
    if (log) log->push_back(name + ":step");
  }
  void OnTimer(int n) override {
    if (log) log->push_back(name + ":timer" + std::to_string(n));
  }
  void OnDestroy() override {
    if (log) log->push_back(name + ":destroy");
  }
};
// Adds nothing of its own; it gives the lookups a derived type to match.
struct Special : Counter {};

struct Button : Object {
  int presses = 0, leaves = 0, releases = 0;
  // The box is relative to the object's position: a button at (500, 500) covers 450 to 550 both
  // ways.
  void OnCreate() override { SetHitBox(-50, -50, 50, 50); }
  void OnPress(double, double) override { ++presses; }
  void OnLeave() override { ++leaves; }
  void OnRelease(double, double) override { ++releases; }
};

class EngineFixture : public ::testing::Test {
 protected:
  Logger log;
  ManualClock clock;
  // The directory does not exist, so no test here can rely on an image or sound file.
  Assets assets{"/nonexistent", log};
  Audio audio{assets, log, false};
  // Built from the four members above, so it has to be declared after them.
  Engine engine{log, clock, assets, audio};
  void SetUp() override {
    engine.SetWindowSize(1080, 1920);
    engine.RegisterScene("a", {1080, 1920, nullptr});
    engine.RegisterScene("b", {1080, 1920, nullptr});
    engine.Start("a");
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      // A sixtieth of a second in microseconds, 16666 after integer division. The clock moves
      // first, so each frame sees a later time than the one before.
      clock.Advance(1'000'000 / 60);
      engine.RunFrame();
    }
  }
};

// A timer set to 3 fires in the third frame after that. Here it is set again after two frames, so
// it stays quiet in frames 3 and 4 and fires in frame 5.
TEST_F(EngineFixture, TimersFireAfterTheirFramesAndRearmingReplaces) {
  std::vector<std::string> events;
  auto* c = engine.scene().Create<Counter>();
  c->log = &events;
  c->name = "c";
  c->SetTimer(0, 3);
  Frame(2);
  c->SetTimer(0, 3);  // re-armed: counts again from 3
  Frame(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "c:timer0"), 0);
  Frame(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "c:timer0"), 1);
  // Timers run before step in a frame.
  auto t = std::find(events.begin(), events.end(), "c:timer0");
  // The next line reads the entry after the timer, so there has to be one.
  ASSERT_NE(t + 1, events.end());
  EXPECT_EQ(*(t + 1), "c:step");
}

// Timer 0 runs out in the third frame and sets timer 1 to 2. The gap must be two frames, so the
// frame that arms a timer must not count it down as well.
TEST_F(EngineFixture, ATimerArmedByAnotherTimerCountsFromTheNextFrame) {
  struct Chain : Object {
    std::vector<std::int64_t> fired;
    void OnTimer(int n) override {
      fired.push_back(engine().frame_number());
      if (n == 0) SetTimer(1, 2);
    }
  };
  auto* c = engine.scene().Create<Chain>();
  c->SetTimer(0, 3);
  Frame(10);
  ASSERT_EQ(c->fired.size(), 2u);
  EXPECT_EQ(c->fired[1] - c->fired[0], 2);
}

// A timer handler that arms another object's timer (a seat ending its turn schedules the
// controller's next turn) gives the same wait whether that object is visited before or
// after the one whose timer ran out.
TEST_F(EngineFixture, ATimerArmedByAnotherObjectsTimerWaitsItsFullLength) {
  struct Target : Object {
    std::int64_t fired = -1;
    void OnTimer(int) override { fired = engine().frame_number(); }
  };
  struct Arms : Object {
    Target* target = nullptr;
    std::int64_t armed = -1;
    void OnTimer(int) override {
      armed = engine().frame_number();
      target->SetTimer(2, 5);
    }
  };
  // The two rounds differ only in whether the target is created before or after the object that
  // arms it.
  for (bool target_first : {true, false}) {
    engine.RegisterScene("c", {1080, 1920, nullptr});
    engine.GotoScene("c");
    // The change to "c" takes effect at the end of a frame; before that, the objects would be
    // created in the old scene.
    Frame();
    Scene& s = engine.scene();
    Target* target = target_first ? s.Create<Target>() : nullptr;
    auto* arms = s.Create<Arms>();
    if (!target) target = s.Create<Target>();
    arms->target = target;
    arms->SetTimer(0, 3);
    // Three frames until the first timer and five for the target make 8, so 12 leave room. A
    // target that never fired keeps its -1 and fails the assert below.
    Frame(12);
    ASSERT_GE(target->fired, 0) << target_first;
    EXPECT_EQ(target->fired - arms->armed, 5) << (target_first ? "target first" : "target last");
  }
}

// A Special counts as a Counter too. Inactive objects drop out of Count, Exists and First until
// they are switched on again, and a destroyed one is gone at once, with no frame in between.
TEST_F(EngineFixture, QueriesMatchSubclassesAndSkipInactiveAndDestroyed) {
  auto* a = engine.scene().Create<Counter>();
  auto* b = engine.scene().Create<Special>();
  EXPECT_EQ(engine.scene().Count<Counter>(), 2);
  EXPECT_EQ(engine.scene().Count<Special>(), 1);
  b->SetActive(false);
  EXPECT_EQ(engine.scene().Count<Counter>(), 1);
  EXPECT_FALSE(engine.scene().Exists<Special>());
  a->Destroy();
  // Nothing is left to find: a is destroyed and b is still inactive.
  EXPECT_EQ(engine.scene().First<Counter>(), nullptr);
  b->SetActive(true);
  EXPECT_EQ(engine.scene().First<Counter>(), b);
}

TEST_F(EngineFixture, HandlesForgetDestroyedObjectsAndObjectsMadeDuringAFrameAreSafe) {
  std::vector<std::string> events;
  auto* a = engine.scene().Create<Counter>();
  Handle<Counter> h(a);
  EXPECT_EQ(h.get(), a);
  a->Destroy();
  EXPECT_EQ(h.get(), nullptr);
  Frame();  // freed now; the handle must still answer nullptr
  EXPECT_EQ(h.get(), nullptr);

  // An object destroyed by another's step gets no step of its own that frame.
  struct Killer : Object {
    Object* victim = nullptr;
    void OnStep() override {
      if (victim) victim->Destroy();
      // Cleared after the first step, so that later frames do not touch an object that has been
      // freed.
      victim = nullptr;
    }
  };
  // Created before the victim, so the victim has not yet had its step when it is destroyed.
  auto* k = engine.scene().Create<Killer>();
  auto* v = engine.scene().Create<Counter>();
  v->log = &events;
  v->name = "v";
  k->victim = v;
  Frame();
  EXPECT_EQ(std::count(events.begin(), events.end(), "v:step"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "v:destroy"), 1);
}

// The persistent object has to arrive as the same object at the same address, while the handle to
// the ordinary one turns null.
TEST_F(EngineFixture, PersistentObjectsMoveToTheNextScene) {
  auto* keep = engine.scene().Create<Counter>();
  keep->persistent = true;
  Handle<Counter> kept(keep);
  Handle<Counter> gone(engine.scene().Create<Counter>());
  engine.GotoScene("b");
  EXPECT_EQ(engine.scene().name(), "a");  // the change waits for the end of the frame
  Frame();
  EXPECT_EQ(engine.scene().name(), "b");
  EXPECT_EQ(kept.get(), keep);
  EXPECT_EQ(gone.get(), nullptr);
  // Exactly one: the persistent object was moved without a duplicate, and the other did not come
  // along.
  EXPECT_EQ(engine.scene().Count<Counter>(), 1);
}

TEST_F(EngineFixture, PressLeaveAndReleaseFollowThePointer) {
  auto* b = engine.scene().CreateAt<Button>(500, 500);
  engine.PushInput({InputEvent::Kind::PointerDown, 500, 500});
  Frame();
  // 700 lies outside the button, which ends at 550, so this move counts as leaving it.
  engine.PushInput({InputEvent::Kind::PointerMove, 700, 500});
  Frame();
  engine.PushInput({InputEvent::Kind::PointerMove, 500, 500});
  // Both events are queued before one Frame, so a single frame has to handle them in order.
  engine.PushInput({InputEvent::Kind::PointerUp, 500, 500});
  Frame();
  EXPECT_EQ(b->presses, 1);
  EXPECT_EQ(b->leaves, 1);  // sliding back does not press again
  EXPECT_EQ(b->releases, 1);
}

// A plate with art but no press handler, and a widget that is leaving.
struct Plate : Object {
  void OnCreate() override { SetHitBox(-50, -50, 50, 50); }
};
// Keeps Button's hit box and counters, so the refusal is the sole difference from a normal button.
struct LeavingButton : Button {
  bool TakesPress() const override { return false; }
};
struct Listener : Object {
  int presses = 0;
  void OnGlobalPress(double, double) override { ++presses; }
};

// The second object sits at (510, 510) over a button at (500, 500), and the touch at (505, 505)
// lies in both boxes. A higher depth is drawn above, and at equal depth the later object is on
// top. An object that is hidden or takes no press lets the touch through to the button below.
TEST_F(EngineFixture, OneTouchPressesOnlyTheTopmostObjectThatTakesIt) {
  struct Case {
    const char* what;
    int top_kind;  // 0 a button, 1 a plate, 2 a leaving button, 3 a hidden button
    int top_depth;
    bool bottom_pressed;
  };
  for (const Case& c :
       {Case{"a button drawn above", 0, 10, false},
        Case{"a button at the same depth, created later", 0, 0, false},
        Case{"a button drawn below, created later", 0, -10, true},
        Case{"a plate that takes no press", 1, 10, true},
        Case{"a button on its way out", 2, 10, true}, Case{"a button not shown", 3, 10, true}}) {
    SCOPED_TRACE(c.what);
    auto* bottom = engine.scene().CreateAt<Button>(500, 500);
    Object* top = nullptr;
    // Stays null for the plate, which has no presses to count.
    Button* top_button = nullptr;
    if (c.top_kind == 1) {
      top = engine.scene().CreateAt<Plate>(510, 510);
    } else {
      top_button = c.top_kind == 2 ? engine.scene().CreateAt<LeavingButton>(510, 510)
                                   : engine.scene().CreateAt<Button>(510, 510);
      top = top_button;
    }
    top->depth = c.top_depth;
    top->visible = c.top_kind != 3;
    auto* listener = engine.scene().Create<Listener>();
    engine.PushInput({InputEvent::Kind::PointerDown, 505, 505});
    engine.PushInput({InputEvent::Kind::PointerUp, 505, 505});
    Frame();
    EXPECT_EQ(bottom->presses, c.bottom_pressed ? 1 : 0);
    if (top_button) {
      EXPECT_EQ(top_button->presses, c.bottom_pressed ? 0 : 1);
    }
    EXPECT_EQ(listener->presses, 1);  // a screen-wide listener hears every press
    // All three are removed, or they would still lie under the touch in the next case.
    for (Object* o : {static_cast<Object*>(bottom), top, static_cast<Object*>(listener)})
      o->Destroy();
    Frame();
  }
}

// Each LayoutKinds creates the kinds it knows and returns the other entries, which are then handed
// to the next one.
TEST_F(EngineFixture, LayoutKindsPlaceTheirEntriesAndLeaveTheRestForTheNextLayer) {
  SceneLayout layout;
  // The size is read before the entry is added, so x is ten times the entry's index.
  for (const char* kind : {"Counter", "Button", "Bogus", "Button", "Odd", "Bogus"})
    layout.objects.push_back({kind, 10.0 * layout.objects.size(), 5, {}});
  LayoutKinds first, second;
  first.Register("Counter", [](const SceneLayout::Placed&) { return std::make_unique<Counter>(); });
  second.Register("Button", [](const SceneLayout::Placed&) { return std::make_unique<Button>(); });

  auto rest = first.Populate(engine.scene(), layout);
  // Six entries less the one Counter.
  ASSERT_EQ(rest.size(), 5u);
  EXPECT_EQ(rest.front().kind, "Button");
  SceneLayout next = layout;
  next.objects = rest;
  rest = second.Populate(engine.scene(), next);
  std::vector<std::string> kinds;
  for (const auto& p : rest) kinds.push_back(p.kind);
  // Unplaced entries keep their order and their duplicates.
  EXPECT_EQ(kinds, (std::vector<std::string>{"Bogus", "Odd", "Bogus"}));
  EXPECT_EQ(engine.scene().Count<Counter>(), 1);
  ASSERT_EQ(engine.scene().Count<Button>(), 2);
  // The second Button was the entry at index 3, so x = 10 * 3 = 30. The factory does not set it;
  // Populate has to take the position from the entry.
  EXPECT_EQ(engine.scene().All<Button>()[1]->x, 30);

  LayoutKinds::LogUnplaced(rest, log);
  EXPECT_EQ(log.CountContaining("unknown kind"), 2) << "one line per kind";
  EXPECT_EQ(log.CountContaining("unknown kind: Bogus (2 entries)"), 1);
  EXPECT_EQ(log.CountContaining("unknown kind: Odd (1 entry)"), 1);
}

// The length is 100 + 200 = 300, so half way is y = 150, inside the second segment and not at the
// middle point, y = 100. A fraction below 0 gives the start, and an empty path gives 0.
TEST(PathTest, SamplesByFractionOfLength) {
  Path straight({{0, 0}, {0, 100}, {0, 300}});
  EXPECT_NEAR(straight.length(), 300, 1e-6);
  EXPECT_NEAR(straight.At(0.5).y, 150, 1.0);
  EXPECT_NEAR(straight.At(1).y, 300, 1e-9);
  EXPECT_NEAR(straight.At(-2).y, 0, 1e-9);
  EXPECT_EQ(Path().At(0.3).x, 0);
}

}  // namespace
}  // namespace zel
