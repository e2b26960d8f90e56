#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/SoftwareSurface.h"

namespace zel {
namespace {

// Paints a band of the view in one colour.
struct Band : Object {
  double top = 0, bottom = 100;
  Color color = Color::White();
  void OnDraw(Canvas& canvas) override { canvas.FillRect(0, top, 100, bottom, color); }
};

// Says it covers the view from a line down, and paints nothing: whatever shows below that
// line was drawn over it, not under it.
struct Cover : Object {
  std::optional<double> from;
  std::optional<double> CoversViewFrom() const override { return from; }
  void OnDraw(Canvas&) override {}
};

class CoveredDraw : public ::testing::Test {
 protected:
  Logger log;
  ManualClock clock;
  Assets assets{"/nonexistent", log};
  Audio audio{assets, log, false};
  Engine engine{log, clock, assets, audio};
  SoftwareSurface surface{100, 100};
  Canvas canvas{surface.renderer(), assets, log};

  void SetUp() override {
    engine.SetWindowSize(100, 100);
    engine.RegisterScene("s", {100, 100, [](Scene& s) { s.background = Color::Black(); }});
    engine.Start("s");
    engine.scene().view().w = engine.scene().view().h = 100;
    engine.SetCanvas(&canvas);
  }
  Band* AddBand(int depth, double top, double bottom, Color c) {
    auto* b = engine.scene().Create<Band>();
    b->depth = depth;
    b->top = top;
    b->bottom = bottom;
    b->color = c;
    return b;
  }
  Uint32 Red(int px, int py) {
    SDL_Surface* s = surface.surface();
    Uint32 p = static_cast<Uint32*>(s->pixels)[py * s->pitch / 4 + px];
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return r;
  }
};

TEST_F(CoveredDraw, OnlyWhatLiesUnderACoverIsCutAtItsLine) {
  AddBand(0, 0, 100, Color::Rgb(200, 0, 0));    // under the cover
  AddBand(10, 90, 100, Color::Rgb(150, 0, 0));  // at the cover's own depth: not under it
  auto* cover = engine.scene().Create<Cover>();
  cover->depth = 10;
  AddBand(20, 80, 90, Color::Rgb(100, 0, 0));  // over it

  struct Row {
    std::optional<double> from;
    int y;
    Uint32 red;
  };
  for (const Row& r : {Row{std::nullopt, 70, 200}, Row{60, 50, 200}, Row{60, 70, 0},
                       Row{60, 85, 100}, Row{60, 95, 150}, Row{-10, 5, 0}}) {
    SCOPED_TRACE(::testing::Message() << "cover from " << r.from.value_or(-1) << ", row " << r.y);
    cover->from = r.from;
    clock.Advance(1'000'000 / 60);
    engine.RunFrame();
    EXPECT_EQ(Red(50, r.y), r.red);
  }
}

}  // namespace
}  // namespace zel
