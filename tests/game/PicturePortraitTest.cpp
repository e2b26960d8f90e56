#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "support/Pictures.h"
#include "support/ScreenImage.h"

namespace zel::test {
namespace {

unsigned Packed(Rgb c) {
  return (static_cast<unsigned>(c.r) << 16) | (static_cast<unsigned>(c.g) << 8) |
         static_cast<unsigned>(c.b);
}

// A downloaded square picture fills the seat's disc exactly, centred: each quadrant of the
// picture shows in the matching quadrant of the disc, out to the disc's edge.
TEST(PicturePortraitTest, ASquarePictureFillsTheDiscCentred) {
  for (int side : {200, 50}) {
    SCOPED_TRACE(side);
    RoomSetup setup;
    setup.players = SeatEntries(2);
    setup.draw = true;
    Room room(setup);
    ASSERT_TRUE(room.game().assets.AddPicture("fb_picture_test", QuadrantPng(side)));
    Player& seat = room.seat(1);
    seat.draw_surface_image = 1;
    seat.surface_image_source = "fb_picture_test";
    seat.InitSeat();
    room.t->Frame(2);
    const double s = seat.current_scale;
    const double r = Player::kDiscHeight * s / 2;
    const double cx = seat.frame_x() + Player::kFrameWidth * s / 2;
    const double cy = seat.frame_y() + r;
    // The seat alone on black, away from the veils and panels of the room.
    Canvas& canvas = *room.t->canvas();
    canvas.BeginFrame(room.game().engine.scene().view(), Color::Rgb(0, 0, 0));
    seat.OnDraw(canvas);
    const ScreenImage image(canvas.renderer(), room.game().engine.scene().view(),
                            room.game().engine.window_w(), room.game().engine.window_h());
    struct Probe {
      double dx, dy;
      unsigned colour;
    };
    // Near the centre, across the middle of each quadrant, and out towards the rim (the
    // seat frame's ring covers the last part of it).
    const Probe probes[] = {
        {-0.15, -0.15, 0xFF0000}, {0.15, -0.15, 0x00FF00},  {-0.15, 0.15, 0x0000FF},
        {0.15, 0.15, 0xFFFF00},   {-0.45, -0.45, 0xFF0000}, {0.45, -0.45, 0x00FF00},
        {-0.45, 0.45, 0x0000FF},  {0.45, 0.45, 0xFFFF00},   {-0.7, -0.1, 0xFF0000},
        {0.7, -0.1, 0x00FF00},    {-0.1, 0.55, 0x0000FF},   {0.1, -0.7, 0x00FF00}};
    for (const Probe& p : probes)
      EXPECT_EQ(Packed(image.At(cx + p.dx * r, cy + p.dy * r)), p.colour)
          << "at (" << p.dx << ", " << p.dy << ") of the disc's radius";
  }
}

}  // namespace
}  // namespace zel::test
