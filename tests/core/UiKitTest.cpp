/*
 * Drives the shared UI pieces (buttons, fades, the waiting spinner and the scrolling grid) with
 * scripted touches and exact frame counts. Each case builds a fresh game with one empty scene,
 * creates its object there, and lets Press, Move, Release and Frame advance the clock; a touch
 * call takes one frame itself. Objects belong to the scene, so the raw pointers held here are good
 * only while the game and the object live. Expected motion is computed from the frame time the
 * objects saw, since the test clock does not step by exactly 1/60 s.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/BackButton.h"
#include "core/ui/SmallWaitingSpinner.h"
#include "core/ui/SwitchableSpriteButton.h"
#include "core/ui/SwitchableSpriteText_Button.h"
#include "core/ui/ui_ApearDisapear.h"
#include "core/ui/ui_ButtonSingleImage.h"
#include "core/ui/ui_GridView.h"
#include "core/ui/ui_VectorButton.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

// A bare game with one empty scene the size of the portrait layout.
std::unique_ptr<TestGame> UiGame() {
  // The game's own startup is skipped, so no other scene or object can take the touches. The scene
  // has to be registered before Start can find it by name.
  auto t = std::make_unique<TestGame>(TestGame::Options{.boot = false});
  t->game().engine.RegisterScene("ui_test", {1080, 1920, nullptr});
  t->game().engine.Start("ui_test");
  return t;
}

Scene& SceneOf(TestGame& t) {
  return t.game().engine.scene();
}

// Seconds the last frame took, as the objects saw it.
double Dt(TestGame& t) {
  // One step is 1,000,000 / 60 cut to 16,666 µs, so expectations that must hold to 1e-9 use this
  // value and not 1/60.
  return t.game().engine.delta_time_sec();
}

// Runs frames while `more` holds after each; the number of frames run (at most 600).
int RunWhile(TestGame& t, const std::function<bool()>& more) {
  int n = 0;
  // The condition is asked after the frame, so at least one frame always runs, and the one that
  // ends the wait is counted. The cap of 600 frames, about 10 s, turns an animation that never
  // ends into a failed count and not a hang.
  do {
    t.Frame();
    ++n;
  } while (more() && n < 600);
  return n;
}

// ---------------------------------------------------------------- buttons

// A button of any base that counts its clicks and has a gate in front of its press.
template <class Base>
class Probe : public Base {
 public:
  int clicks = 0;
  bool gate = true;
  // Replaces whatever the base does on a click, so only the press logic is under test.
  void OnClick() override { ++clicks; }
  bool InputAllowed() override { return gate; }
};

// What the press tests need of a button, whichever base it has.
struct Subject {
  std::string base;
  std::function<int()> clicks;
  std::function<void(bool)> set_gate;
  std::function<bool()> looks_pressed;
};

constexpr double kButtonX = 540, kButtonY = 600;  // the button's hit box: ±100 × ±50

template <class Base>
Probe<Base>* MakeButton(Scene& scene) {
  auto* b = scene.CreateAt<Probe<Base>>(kButtonX, kButtonY);
  // The box is relative to the button's position, so it covers x 440 to 640 and y 550 to 650 in
  // the scene.
  b->SetHitBox(-100, -50, 100, 50);
  return b;
}

// One factory per base; each makes the button in the scene and describes it.
std::vector<std::function<Subject(Scene&)>> AllButtonBases() {
  // Takes a button and returns a check on it: these bases show a press by a half-grey tint, the
  // others by swapping the sprite.
  auto grey = [](Object* o) { return [o] { return o->tint == Color::Rgb(128, 128, 128); }; };
  return {
      [grey](Scene& s) {
        auto* b = MakeButton<BackButton>(s);
        return Subject{"BackButton", [b] { return b->clicks; }, [b](bool g) { b->gate = g; },
                       grey(b)};
      },
      [grey](Scene& s) {
        auto* b = MakeButton<ui_ButtonSingleImage>(s);
        return Subject{"ui_ButtonSingleImage", [b] { return b->clicks; },
                       [b](bool g) { b->gate = g; }, grey(b)};
      },
      [](Scene& s) {
        auto* b = s.CreateAt<Probe<SwitchableSpriteButton>>(kButtonX, kButtonY);
        b->SetHitBox(-100, -50, 100, 50);
        // The sprite on show is set along with the released art, so that the button looks released
        // before the first touch. The two names need not be real art: only the name is compared.
        b->buttonSprite = "spr_test_up";
        b->sprite = "spr_test_up";
        b->pressedSprite = "spr_test_down";
        return Subject{"SwitchableSpriteButton", [b] { return b->clicks; },
                       [b](bool g) { b->gate = g; }, [b] { return b->sprite == "spr_test_down"; }};
      },
      [](Scene& s) {
        auto* b = s.CreateAt<Probe<SwitchableSpriteText_Button>>(kButtonX, kButtonY);
        b->SetHitBox(-100, -50, 100, 50);
        b->buttonSprite = "spr_test_up";
        b->sprite = "spr_test_up";
        b->pressedSprite = "spr_test_down";
        return Subject{"SwitchableSpriteText_Button", [b] { return b->clicks; },
                       [b](bool g) { b->gate = g; }, [b] { return b->sprite == "spr_test_down"; }};
      },
      [](Scene& s) {
        auto* b = s.CreateAt<Probe<ui_VectorButton>>(kButtonX, kButtonY);
        b->SetHitBox(-100, -50, 100, 50);
        b->releasedImage = "spr_test_up";
        b->sprite = "spr_test_up";
        b->pressedImage = "spr_test_down";
        return Subject{"ui_VectorButton", [b] { return b->clicks; }, [b](bool g) { b->gate = g; },
                       [b] { return b->sprite == "spr_test_down"; }};
      },
  };
}

enum class Act { Press, Move, Release };
enum class Where { Over, OverEdge, Off };

struct Step {
  Act act;
  Where where;
  bool pressed_look = false;  // how the button must look after this step
};

void Do(TestGame& t, const Step& s) {
  double x = kButtonX, y = kButtonY;
  // 90 is still inside the half-width of 100, while 700 down is far outside the half-height of 50.
  if (s.where == Where::OverEdge) x += 90;
  if (s.where == Where::Off) y += 700;
  y += SceneOf(t).view().y;  // the scene's view may stand scrolled
  switch (s.act) {
    case Act::Press:
      t.Press(x, y);
      break;
    case Act::Move:
      t.Move(x, y);
      break;
    case Act::Release:
      t.Release(x, y);
      break;
  }
}

}  // namespace

TEST(UiButtons, ClickNeedsPressAndReleaseOnTheButtonWithoutLeavingIt) {
  struct Scenario {
    // `what` names the scenario in failure messages, and `steps` carries the look expected after
    // each touch, so a button that counts clicks correctly but stays drawn as pressed also fails.
    const char* what;
    bool gate_open;
    std::vector<Step> steps;
    int clicks;
  };
  const std::vector<Scenario> scenarios = {
      {"press, release",
       true,
       {{Act::Press, Where::Over, true}, {Act::Release, Where::Over, false}},
       1},
      {"press, slide within, release",
       true,
       {{Act::Press, Where::Over, true},
        {Act::Move, Where::OverEdge, true},
        {Act::Release, Where::OverEdge, false}},
       1},
      {"press, slide off, slide back, release",
       true,
       {{Act::Press, Where::Over, true},
        {Act::Move, Where::Off, false},
        {Act::Move, Where::Over, false},
        {Act::Release, Where::Over, false}},
       0},
      {"press elsewhere, slide on, release",
       true,
       {{Act::Press, Where::Off, false},
        {Act::Move, Where::Over, false},
        {Act::Release, Where::Over, false}},
       0},
      {"press, release off",
       true,
       {{Act::Press, Where::Over, true},
        {Act::Move, Where::Off, false},
        {Act::Release, Where::Off, false}},
       0},
      {"gate closed: press, release",
       false,
       {{Act::Press, Where::Over, false}, {Act::Release, Where::Over, false}},
       0},
  };
  for (const auto& make : AllButtonBases()) {
    for (const Scenario& sc : scenarios) {
      // Each pairing of base and scenario gets its own game, so no half-finished press or click
      // count carries over from the one before.
      auto t = UiGame();
      Subject b = make(SceneOf(*t));
      b.set_gate(sc.gate_open);
      for (std::size_t i = 0; i < sc.steps.size(); ++i) {
        Do(*t, sc.steps[i]);
        EXPECT_EQ(b.looks_pressed(), sc.steps[i].pressed_look)
            << b.base << ", " << sc.what << ", after step " << i;
      }
      EXPECT_EQ(b.clicks(), sc.clicks) << b.base << ", " << sc.what;
    }
  }
}

TEST(UiButtons, ScreenFixedButtonKeepsItsScreenPlaceWhileTheViewScrolls) {
  auto t = UiGame();
  auto* b = MakeButton<ui_ButtonSingleImage>(SceneOf(*t));
  // The creation height is remembered as the place on the screen, and the scene position is
  // derived from it and the view's top.
  EXPECT_DOUBLE_EQ(b->initialPos, kButtonY);
  // With the view's top at 700 the button stands at scene y 1300, and at -250 it stands at 350. In
  // both cases the plain point y 600 misses it. At 0 that point is the button itself, so the tap
  // goes to 1300 instead.
  for (double view_top : {0.0, 700.0, -250.0}) {
    SceneOf(*t).view().y = view_top;
    // Clicks add up over the three view positions, so each round compares with its own start.
    int before = b->clicks;
    Do(*t, {Act::Press, Where::Over, true});
    Do(*t, {Act::Release, Where::Over, false});
    EXPECT_EQ(b->clicks, before + 1) << "view top " << view_top;
    // The same scene point without the view's offset is not the button.
    t->Tap(kButtonX, kButtonY + (view_top == 0 ? 700 : 0));
    EXPECT_EQ(b->clicks, before + 1) << "view top " << view_top;
  }
}

TEST(UiButtons, VectorButtonRunsReleasedBeforeClickAndOnEveryLeave) {
  class Logged : public ui_VectorButton {
   public:
    // One letter for each callback in the order they run, so a single string checks both their
    // number and their sequence.
    std::string log;
    void OnPressed() override { log += "P"; }
    // The released art is on show by the time OnReleased runs.
    void OnReleased() override { log += sprite == releasedImage ? "R" : "r!"; }
    void OnClick() override { log += "C"; }
  };
  struct Row {
    const char* what;
    std::vector<Step> steps;
    const char* log;
  };
  // Released comes before the click, so a click handler finds the button already restored. Sliding
  // off counts as the release, and letting go later after sliding back adds nothing. Leaving the
  // button calls it even when no press began there.
  const std::vector<Row> rows = {
      {"press, release", {{Act::Press, Where::Over}, {Act::Release, Where::Over}}, "PRC"},
      {"press, slide off, back, release",
       {{Act::Press, Where::Over},
        {Act::Move, Where::Off},
        {Act::Move, Where::Over},
        {Act::Release, Where::Over}},
       "PR"},
      {"passing over without a press",
       {{Act::Press, Where::Off}, {Act::Move, Where::Over}, {Act::Move, Where::Off}},
       "R"},
  };
  for (const Row& r : rows) {
    auto t = UiGame();
    auto* b = SceneOf(*t).CreateAt<Logged>(kButtonX, kButtonY);
    b->SetHitBox(-100, -50, 100, 50);
    b->sprite = b->releasedImage = "spr_test_up";
    b->pressedImage = "spr_test_down";
    // The steps leave out the expected look, which Do does not check.
    for (const Step& s : r.steps) Do(*t, s);
    EXPECT_EQ(b->log, r.log) << r.what;
    EXPECT_EQ(b->sprite, "spr_test_up") << r.what;
  }
}

// ---------------------------------------------------------------- fades

namespace {

class Fader : public ui_ApearDisapear {
 public:
  int changes = 0, faded_out = 0;
  // Starting clear with the fade-in flag set is what makes the base begin to fade on the first
  // frame.
  void OnCreate() override {
    alpha = 0;
    apearAnimation = true;
  }
  void OnAlphaChanged() override { ++changes; }
  void OnFadedOut() override { ++faded_out; }
};

}  // namespace

TEST(UiFade, FadesInToOneThenOutFromWhereverItWas) {
  {
    auto t = UiGame();
    auto* f = SceneOf(*t).Create<Fader>();
    int frames = RunWhile(*t, [&] { return f->apearAnimation; });
    EXPECT_EQ(f->alpha, 1);
    EXPECT_GE(frames, 24);  // 0.4 s at 2.5 a second, give or take the clock's last frame
    EXPECT_LE(frames, 25);
    t->Frame(10);
    EXPECT_EQ(f->alpha, 1);
    // The callback runs once for each fading frame, and the ten frames at rest add none.
    EXPECT_EQ(f->changes, frames);
    EXPECT_EQ(f->faded_out, 0);
  }
  {
    // Cut short half-way: the fade-out starts from the alpha reached and takes as long.
    auto t = UiGame();
    auto* f = SceneOf(*t).Create<Fader>();
    // 12 frames of 16,666 µs at 2.5 a second reach 0.49998, hence the loose tolerance.
    t->Frame(12);
    const double reached = f->alpha;
    EXPECT_NEAR(reached, 0.5, 1e-3);
    f->StartFadeOut();
    // The fade-in is cancelled by the call itself, before another frame runs; otherwise both fades
    // could move alpha in the same frame.
    EXPECT_FALSE(f->apearAnimation);
    t->Frame();
    EXPECT_NEAR(f->alpha, reached - 2.5 * Dt(*t), 1e-12);
    // The 1 is the frame already run above. From 0.5 at 2.5 a second the whole fade-out takes 0.2
    // s, or 12 frames, plus one if the rounded clock falls short.
    int frames = 1 + RunWhile(*t, [&] { return f->faded_out == 0; });
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 13);
    EXPECT_EQ(f->alpha, 0);
    t->Frame(5);
    // The callback marks the end of the fade and must not repeat while alpha rests at 0.
    EXPECT_EQ(f->faded_out, 1);
    EXPECT_FALSE(f->apearAnimation);
  }
}

TEST(UiSpinner, FinishesItsFadeInBeforeFadingOutAndTurnsWithinOneCircle) {
  auto t = UiGame();
  auto* s = SceneOf(*t).Create<SmallWaitingSpinner>();
  // The spinner destroys itself when its fade-out ends. The handle then gives null, whereas the
  // raw pointer would dangle.
  Handle<SmallWaitingSpinner> h(s);
  EXPECT_EQ(s->alpha, 0);
  // Set before the first frame, the request has to wait: alpha must climb to 1 before it may fall.
  s->animatingFadeOut = true;  // told to go at once
  double last = 0;
  int in = RunWhile(*t, [&] {
    EXPECT_GE(s->alpha, last) << "still fading in";
    last = s->alpha;
    return s->animatingFadeIn;
  });
  EXPECT_EQ(s->alpha, 1);
  EXPECT_GE(in, 15);  // 0.25 s
  EXPECT_LE(in, 16);
  int out = RunWhile(*t, [&] {
    // Must come before any use of `s`, which is gone on the frame that ends the fade-out.
    if (!h.get()) return false;
    EXPECT_LT(s->alpha, last) << "fading out";
    last = s->alpha;
    return true;
  });
  EXPECT_GE(out, 12);  // 0.2 s
  EXPECT_LE(out, 13);

  auto* turning = SceneOf(*t).Create<SmallWaitingSpinner>();
  t->Frame(90);  // 1.5 s: 450 degrees
  // 450 degrees is a full circle and 90 more, and the stored angle is kept within one circle. The
  // tolerance covers the rounded clock: 90 steps turn about 449.98 degrees.
  EXPECT_NEAR(turning->rotation, 90, 0.05);
  EXPECT_EQ(turning->alpha, 1);
}

// ---------------------------------------------------------------- grid view

namespace {

class Row : public ui_GridItem {
 public:
  int taps = 0;
  // A row's position is its top edge, so the box reaches from there down one row height.
  void OnCreate() override { SetHitBox(-500, 0, 500, 110); }
  void OnTap() override { ++taps; }
};

// The grid spans scene y 300 to 800; touches outside that band are off the grid.
constexpr double kGridTop = 300, kGridHeight = 500;

// A grid over the view's width, 500 px high from y 300, with one column of 110 px rows.
struct GridFixture {
  // Owns the scene and everything in it; `grid` and `rows` only point into it.
  std::unique_ptr<TestGame> t = UiGame();
  ui_GridView* grid = nullptr;
  std::vector<Row*> rows;

  explicit GridFixture(int count, int columns = 1, double column_width = 1000,
                       double columns_margin = 0) {
    Scene& s = SceneOf(*t);
    grid = s.CreateAt<ui_GridView>(540, kGridTop);
    grid->SetSize(1080, kGridHeight);
    grid->rowHeight = 110;
    grid->columnsNumber = columns;
    grid->columnWidth = column_width;
    grid->columnsMargin = columns_margin;
    for (int i = 0; i < count; ++i) {
      rows.push_back(s.Create<Row>());
      grid->items.push_back(rows.back());
    }
    // Must follow the sizes and the items: it works out the number of rows, the column centres and
    // the scroll limit from them, and places the items.
    grid->LayOutItems();
  }
  int Tapped() const {
    // Gives the first row that was tapped. A second one would go unnoticed here, which is what
    // TotalTaps is for.
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->taps) return static_cast<int>(i);
    return -1;
  }
  int TotalTaps() const {
    int n = 0;
    for (const Row* r : rows) n += r->taps;
    return n;
  }
};

}  // namespace

TEST(UiGrid, LayoutFindsTheRestingLimitAndPlacesColumnsAndRows) {
  struct Case {
    int items;
    double bottomline;
    bool noscroll;
  };
  // The limit is the grid's height less the height of the rows: 500 - 5 × 110 = -50, the lowest
  // `drawy` at rest. Four rows leave 60 px to spare, so the limit is positive and scrolling is
  // off; no rows at all leave the full 500.
  for (const Case& c :
       {Case{5, -50, false}, Case{4, 60, true}, Case{0, 500, true}, Case{10, -600, false}}) {
    GridFixture f(c.items);
    EXPECT_EQ(f.grid->rowsNumber, c.items);
    EXPECT_DOUBLE_EQ(f.grid->bottomline, c.bottomline) << c.items << " rows";
    EXPECT_EQ(f.grid->noscroll, c.noscroll) << c.items << " rows";
  }

  // Seven items in three 200 px columns 20 apart: the 640 px block is centred in 1080.
  GridFixture f(7, 3, 200, 20);
  EXPECT_EQ(f.grid->rowsNumber, 3);
  // The block is 3 × 200 + 2 × 20 = 640 wide, so it starts at (1080 - 640) / 2 = 220. The first
  // centre is 320 and the next ones follow 220 apart. Items fill row by row: item 4 is in the
  // second row's middle column, item 6 opens the third.
  EXPECT_EQ(f.grid->columnsPositions, (std::vector<double>{320, 540, 760}));
  EXPECT_DOUBLE_EQ(f.rows[4]->x, 540);
  EXPECT_DOUBLE_EQ(f.rows[4]->y, kGridTop + 110);
  EXPECT_DOUBLE_EQ(f.rows[6]->x, 320);
  EXPECT_DOUBLE_EQ(f.rows[6]->y, kGridTop + 220);
}

TEST(UiGrid, ShowsOneSpareRowEachWayAndHidesTheRest) {
  GridFixture f(10);
  struct Case {
    double drawy;
    int first_shown, last_shown;
  };
  // A row shows while its top lies between -110 and 500 from the grid's top. At -200 row 0 starts
  // at -200 and is hidden, row 1 at -90 shows, and so does row 6 at 460, while row 7 at 570 does
  // not.
  for (const Case& c : {Case{0, 0, 4}, Case{-200, 1, 6}, Case{-110, 0, 5}, Case{-600, 5, 9}}) {
    f.grid->drawy = c.drawy;  // resting places: no band moves them
    f.t->Frame();
    // If the grid had moved the content, the rows expected for this offset would no longer apply.
    ASSERT_EQ(f.grid->drawy, c.drawy);
    for (int i = 0; i < 10; ++i) {
      bool shown = i >= c.first_shown && i <= c.last_shown;
      EXPECT_EQ(f.rows[i]->visible, shown) << "drawy " << c.drawy << ", row " << i;
      if (shown) {
        EXPECT_DOUBLE_EQ(f.rows[i]->y, kGridTop + c.drawy + 110 * i);
      }
    }
  }
}

TEST(UiGrid, DragFollowsTheFingerOneToOneWithoutBanding) {
  GridFixture f(10);
  f.t->Press(540, 700);
  for (int k = 1; k <= 6; ++k) {
    f.t->Move(540, 700 - 30 * k);
    EXPECT_NEAR(f.grid->drawy, -30.0 * k, 1e-9) << "frame " << k;
  }
  // Pulled past the top while held: no band until the finger lets go.
  for (int k = 1; k <= 4; ++k) f.t->Move(540, 520 + 65 * k);
  EXPECT_NEAR(f.grid->drawy, 80, 1e-9);
  f.t->Frame(40);
  EXPECT_NEAR(f.grid->drawy, 80, 1e-9);
  EXPECT_FALSE(f.grid->rubberbanding);
}

TEST(UiGrid, QuickReleaseFlicksAndSlowsByTenPercentAFrame) {
  GridFixture f(10);
  f.t->Press(540, 700);
  for (int k = 1; k <= 5; ++k) f.t->Move(540, 700 - 20 * k);
  // Released 6 frames (100 ms) after the press, finger above where it went down.
  f.t->Release(540, 600);
  const long us_per_frame = 1'000'000 / 60;  // the test clock steps whole microseconds
  const double ms = static_cast<double>(6 * us_per_frame) / 1000.0;
  // The shorter the touch, the stronger the flick: what is left of 500 ms, negative because the
  // finger moved up, with the first slowing already applied in the release frame. That gives -(500
  // - 99.996) × 0.9, about -360.
  double flick = -(500 - ms) * 0.9;
  // The same frame already moves the content: -360 × 7.5 × 0.016666 is about -45, so it stands
  // near -145. That is well short of the limit of -600, so no band mixes in.
  double drawy = -100 + flick * 7.5 * Dt(*f.t);
  EXPECT_NEAR(f.grid->flicked, flick, 1e-6);
  EXPECT_NEAR(f.grid->drawy, drawy, 1e-6);
  for (int k = 0; k < 3; ++k) {
    f.t->Frame();
    flick *= 0.9;
    drawy += flick * 7.5 * Dt(*f.t);
    EXPECT_NEAR(f.grid->drawy, drawy, 1e-6) << "frame " << k;
  }
  // A press stops the flick where it is.
  f.t->Press(540, 700);
  // Read after the press has had its frame; from then on the content must stand still under the
  // resting finger.
  double held = f.grid->drawy;
  f.t->Frame(3);
  EXPECT_EQ(f.grid->flicked, 0);
  EXPECT_DOUBLE_EQ(f.grid->drawy, held);
}

TEST(UiGrid, SlowDragDoesNotFlickAndBandsBackPastEitherEnd) {
  struct Case {
    const char* what;
    double drag;  // finger travel, + down
    double rest;  // where the content settles
  };
  for (const Case& c : {Case{"past the top", 100, 0}, Case{"past the bottom", -200, -50}}) {
    // Five rows overflow the grid by 50 px, so both drags end outside the resting range of -50 to
    // 0.
    GridFixture f(5);  // bottomline -50
    f.t->Press(540, 500);
    f.t->Move(540, 500 + c.drag);
    f.t->Frame(31);  // over half a second down
    f.t->Release(540, 500 + c.drag);
    EXPECT_EQ(f.grid->flicked, 0) << c.what;
    // The band closes 5 × the overshoot per second.
    double expect = c.drag - (c.drag - c.rest) * 5 * Dt(*f.t);
    EXPECT_NEAR(f.grid->drawy, expect, 1e-9) << c.what;
    EXPECT_TRUE(f.grid->rubberbanding) << c.what;
    f.t->Frame();
    expect -= (expect - c.rest) * 5 * Dt(*f.t);
    EXPECT_NEAR(f.grid->drawy, expect, 1e-9) << c.what;
    f.t->Frame(120);
    // Closing by a fraction alone would still leave about 0.002 px of 100 after these frames, so
    // an exact match means that the content is finally set on its limit.
    EXPECT_DOUBLE_EQ(f.grid->drawy, c.rest) << c.what;
    EXPECT_FALSE(f.grid->rubberbanding) << c.what;
  }
}

TEST(UiGrid, ShortTouchTapsTheRowUnderTheFingerLongerOneDoesNot) {
  struct Case {
    const char* what;
    int items;
    double press_y, travel;
    int tapped;  // -1: none
  };
  // 570 is 50 px into row 2, which spans 520 to 630, so the finger is over the same row even after
  // 15 px either way. Only the distance decides those cases.
  const double row2 = kGridTop + 2 * 110 + 50;
  for (const Case& c : {Case{"still", 10, row2, 0, 2}, Case{"14 px down", 10, row2, 14, 2},
                        Case{"14 px up", 10, row2, -14, 2}, Case{"15 px down", 10, row2, 15, -1},
                        Case{"15 px up", 10, row2, -15, -1},
                        Case{"rows that fit", 4, kGridTop + 3 * 110 + 10, 0, 3},
                        Case{"below the last row", 3, kGridTop + 400, 0, -1}}) {
    GridFixture f(c.items);
    f.t->Press(540, c.press_y);
    f.t->Move(540, c.press_y + c.travel);
    f.t->Release(540, c.press_y + c.travel);
    EXPECT_EQ(f.Tapped(), c.tapped) << c.what;
    EXPECT_LE(f.TotalTaps(), 1) << c.what;
    // The flag tells a short touch from a drag and does not depend on a row being hit: below the
    // last row it is set although nothing is tapped.
    EXPECT_EQ(f.grid->mouse_click, std::abs(c.travel) < 15) << c.what;
  }
}

TEST(UiGrid, TouchEndsWhereTheFingerLeavesTheGrid) {
  GridFixture f(10);
  f.t->Press(540, 700);
  f.t->Move(540, 600);
  f.t->Frame(31);       // slow: no flick
  // Leaving ends the touch as a release would, but this last stretch of 400 px is not added to the
  // drag: the content stays at -100.
  f.t->Move(540, 200);  // above the grid's top
  EXPECT_FALSE(f.grid->mouse_move);
  EXPECT_EQ(f.grid->flicked, 0);
  EXPECT_NEAR(f.grid->drawy, -100, 1e-9);
  // Back over the grid with the same finger: no drag, and its release is no tap.
  f.t->Move(540, 500);
  // The finger moves within the grid again, but only a new press may start a drag.
  f.t->Move(540, 650);
  f.t->Release(540, 700);
  EXPECT_NEAR(f.grid->drawy, -100, 1e-9);
  EXPECT_EQ(f.TotalTaps(), 0);

  // A quick slide off flicks on in the drag's direction.
  GridFixture quick(10);
  quick.t->Press(540, 700);
  quick.t->Move(540, 500);
  // 250 is above the grid's top of 300, and only a few frames have passed since the press, so the
  // leave itself sets off the flick. It is negative because the content was moving up.
  quick.t->Move(540, 250);
  EXPECT_FALSE(quick.grid->mouse_move);
  EXPECT_LT(quick.grid->flicked, 0);
}

TEST(UiGrid, ScrollsNothingWhenTheRowsFitAndTakesItsItemsAlong) {
  // Both an empty grid and four rows fit into 500 px, so a quick 200 px drag, which would flick a
  // longer list, must leave no trace.
  for (int items : {0, 4}) {
    GridFixture f(items);
    f.t->Press(540, 700);
    f.t->Move(540, 500);
    f.t->Release(540, 500);
    f.t->Frame(10);
    EXPECT_EQ(f.grid->drawy, 0) << items << " rows";
    EXPECT_EQ(f.grid->flicked, 0) << items << " rows";
  }
  GridFixture f(3);
  // Handles are taken before the grid goes, since the raw row pointers may not be used afterwards.
  // Destroying the grid takes its items with it at once, with no frame in between.
  std::vector<Handle<Row>> rows(f.rows.begin(), f.rows.end());
  f.grid->Destroy();
  for (const auto& r : rows) EXPECT_FALSE(r.get());
}

}  // namespace zel::test
