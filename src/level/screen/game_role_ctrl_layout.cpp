/*
 * Builds the mascot out of pictures and gives it five clips: an idle one, and a lively and a
 * calmer one for both winning and losing. Tracks find their part by its path under the frame, so
 * the names in them must match the children made in BuildMascot. The clip names are the ones that
 * GameRoleCtrl plays.
 */
#include "foundation/kit/kit.h"
#include "level/screen/game_role_ctrl.h"

namespace orvane {
namespace {

constexpr double kCheerTime = 3.5;
constexpr double kMournTime = 5;

ClipTrack Unseen(std::string part) { return {std::move(part), Channel::kAlpha, {{0, 0}, {1, 0}}}; }

// Goes from one value to the other and back, `rounds` times in the clip.
ClipTrack Swing(std::string part, Channel channel, float from, float to, int rounds) {
  // Key times are fractions of the clip. With 2 rounds the keys fall at 0, 0.25, 0.5, 0.75 and 1,
  // and the even ones hold `from`, so a loop joins without a jump. `rounds` must be at least 1,
  // since 0 would divide by zero.
  ClipTrack track{std::move(part), channel, {}};
  for (int i = 0; i <= 2 * rounds; ++i) track.keys.push_back({i / (2.f * rounds), i % 2 == 0 ? from : to});
  return track;
}

Clip Idle() {
  return {6,
          {
              Swing("head", Channel::kScale, 1, 1.035f, 3),
              {"head", Channel::kRotation, {{0, 0}, {0.3f, 0}, {0.38f, 8}, {0.52f, 8}, {0.62f, -5}, {0.74f, 0}}},
              Unseen("head/crown"),
              Unseen("head/tears"),
              Unseen("rays"),
              Unseen("gloom"),
              Unseen("cloud"),
          }};
}

// Crown and rays are not hidden here, which sets this picture apart from the idle one. One tilt
// there and back takes two hops, so 8 hops give 4 tilts, and `hops` must be 2 or more.
Clip Cheer(double seconds, int hops, float height) {
  return {seconds,
          {
              Swing("head", Channel::kY, 0, height, hops),
              Swing("head", Channel::kRotation, -7, 7, hops / 2),
              Unseen("head/tears"),
              Unseen("gloom"),
              Unseen("cloud"),
          }};
}

Clip Mourn(double seconds, int sobs) {
  return {seconds,
          {
              Swing("head", Channel::kY, -9, -13, sobs),
              Swing("head", Channel::kRotation, -4, 4, sobs / 2),
              Swing("head/tears", Channel::kY, 0, -6, sobs),
              Swing("cloud", Channel::kX, -6, 6, 1),
              Unseen("head/crown"),
              Unseen("rays"),
          }};
}

}  // namespace

Built<GameRoleCtrl> BuildMascot(NodeRef parent) {
  constexpr BoxStyle kSky{.top = Rgb(0xe3f7ff), .bottom = Rgb(0xa5dcff), .radius = kit::kRound};
  const auto frame = kit::Panel(parent, "role", kit::Matte(kit::kReward, kit::kRound, 7)).Size(164, 170);
  kit::Panel(frame, "sky", kit::Rimmed(kSky, kit::kReward.lip.WithAlpha(0.6f), 3)).At(0, 3).Size(138);
  kit::Panel(frame, "gloom", kit::Flat(kit::kInk.WithAlpha(0.35f), kit::kRound)).At(0, 3).Size(138);
  kit::Rays(frame, "rays").At(0, 3).Size(190);
  const auto head = Group(frame, "head").At(0, 4);
  kit::Picture(head, "face", "icons/fox").Size(116);
  kit::Picture(head, "tears", "level/fox_tears").Size(116);
  kit::Picture(head, "crown", "icons/crown").At(0, 52).Size(58);
  kit::Picture(frame, "cloud", "level/rain_cloud").At(22, 66).Size(74);

  Rig& rig = frame.node().Add<Rig>();
  rig.Define("idle", Idle())
      .Define("win", Cheer(kCheerTime, 8, 18))
      .Define("win_idle", Cheer(2, 2, 5))
      .Define("lose", Mourn(kMournTime, 12))
      .Define("lose_idle", Mourn(3, 2));
  return frame.node().Add<GameRoleCtrl>(rig);
}

}  // namespace orvane
