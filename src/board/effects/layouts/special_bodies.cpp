// The specials as they rest on the board, charge and fly.

#include "board/effects/layouts/effect_parts.h"
#include "board/effects/motion_trail.h"
#include "board/effects/rocket_and_tnt_ctrl.h"
#include "board/pieces/element_special_ctrl.h"
#include "board/reactions/specials/fly_ctrl.h"
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/kit/kit.h"

namespace orvane::effects {
namespace {

constexpr float kBodySize = 82;
constexpr float kRocketLength = 88;
// The balls' rims in honey are pictures drawn for this size (content/art/board_effects).
constexpr float kBallSize = 88;
// The idle clip of the body and the throb of the glow are joined into one clip in BuildSpecial;
// sharing this length lets both come round together.
constexpr double kIdleTime = 2;
constexpr double kCreationTime = 0.4;

// Clips.

Clip Throb(std::string part, float scale, double seconds) {
  return {seconds, {{std::move(part), Channel::kScale, {{0, 1}, {0.5f, scale}, {1, 1}}}}};
}

Clip Nudge(Channel axis, float distance, double seconds) {
  return {seconds, {{"body", axis, {{0, -distance}, {0.5f, distance}, {1, -distance}}}}};
}

/// A rotor is seen from the side, so it narrows and flips as it turns.
Clip Whirl(std::string part, int turns, double seconds) {
  std::vector<Keyframe> keys;
  // Each key is half a turn. Three turns give seven keys, which run from 1 through -1 and so on
  // back to 1; the number of halves is even, so a loop closes at full width.
  for (int half = 0; half <= 2 * turns; ++half) keys.push_back({half / (2.f * turns), half % 2 == 0 ? 1.f : -1.f});
  return {seconds, {{std::move(part), Channel::kScaleX, std::move(keys)}}};
}

/// At rest a rotor mostly shows its full width, and gives one quick turn now and then.
Clip IdleWhirl() { return {kIdleTime, {{"body/rotor", Channel::kScaleX, {{0.7f, 1}, {0.85f, -1}, {1, 1}}}}}; }

/// Swells over the whole clip, trembling faster than the eye follows.
Clip Charge(std::string part, float scale, double seconds) {
  constexpr double kTrembleTime = 0.045;
  // One second holds 22 trembles and 0.7 seconds hold 15. The clip must last at least
  // kTrembleTime, or this count is 0 and the share below is divided by it.
  const int trembles = static_cast<int>(seconds / kTrembleTime);
  std::vector<Keyframe> tremble;
  for (int i = 0; i <= trembles; ++i) {
    const float share = static_cast<float>(i) / trembles;
    tremble.push_back({share, (i % 2 == 0 ? 9 : -9) * share});
  }
  // For a scale of 3 the part springs to 2 in the first quarter and then gathers speed up to 3.
  // `part` goes into both tracks, so it must not be moved into the first.
  return {seconds,
          {{part, Channel::kScale, {{0, 1}, {0.25f, (1 + scale) / 2, Ease::kOutBack}, {1, scale, Ease::kInQuad}}},
           {part, Channel::kRotation, std::move(tremble)}}};
}

// The rig sits on a child node of its own, and its clips name the parts by their path from there,
// such as "body/rotor".
Rig& AddRig(NodeRef parent, std::string_view name) { return parent->AddChild(name).Add<Rig>(); }

// On the board.

/// The nodes that all specials share. The caller adds the "body" to the rig's node; `rim_shape` is as for
/// ElementSpecialCtrl.
Rig& BuildSpecial(Node& root, SpecialType type, Color glow, const Clip& idle, std::string_view rim_shape = {}) {
  const auto shadow = kit::Picture(root, "shadow", kGlow).At(0, -28).Size(70, 26);
  shadow->SetFit(Fit::kStretch);
  shadow->SetColor(kBlack.WithAlpha(0.4f));

  Rig& rig = AddRig(Group(root, "carrier"), "skel");
  kit::Picture(rig, "glow", "effect/aura").Size(104)->SetColor(glow);
  const ElementSpecialCtrl::ClipNames& names = ElementSpecialCtrl::ClipsOf(type);
  // The clips are defined before the "body" they name exists, so a builder must still add it under
  // exactly that name.
  rig.Define(std::string(names.idle), idle + Throb("glow", 1.16f, kIdleTime));
  rig.Define(std::string(names.creation),
             clips::Pop("body", kCreationTime) + clips::Shake("body", 14) + Throb("glow", 1.6f, kCreationTime));
  root.Add<ElementSpecialCtrl>(type, rig, shadow.node(), rim_shape);
  return rig;
}

void DefineRocketFall(Rig& rig, SpecialType type) {
  rig.Define(std::string(ElementSpecialCtrl::ClipsOf(type).fall), clips::Sway("body", 6, 0.24));
}

void BuildRocket(Node& root, SpecialType type) {
  const bool upright = type == SpecialType::Col_Clear;
  // The nudge shifts the body in the rig's space, which the rotation below does not turn. So the
  // axis has to be picked to match: y for a body turned by 90 degrees, x for a level one.
  Rig& rig = BuildSpecial(root, type, kFlame, Nudge(upright ? Channel::kY : Channel::kX, 2.5f, kIdleTime));
  DefineRocketFall(rig, type);
  AddRocketBody(rig, kRocketLength).SetRotation(upright ? 90 : 0);
}

void BuildTnt(Node& root) {
  AddTntBody(BuildSpecial(root, SpecialType::Area_Clear, kGold, Throb("body", 1.07f, kIdleTime)), kBodySize);
}

void BuildPropeller(Node& root) {
  // Within the 2 seconds the rotor keeps its full width until 1.4, is flipped at 1.7 and is back
  // at 2.
  const Clip idle = clips::Float("body", 2.5f, kIdleTime) + IdleWhirl();
  AddPropellerBody(BuildSpecial(root, SpecialType::Fly_Clear, kSky, idle), kBodySize);
}

void BuildBall(Node& root, std::string_view picture, Color glow, std::string_view rim_shape = {}) {
  Rig& rig = BuildSpecial(root, SpecialType::Color_Clear, glow, clips::Sway("body", 9, kIdleTime), rim_shape);
  kit::Picture(rig, "body", picture).Size(kBallSize);
  kit::Twinkles(rig, "twinkles", Vec2(kBallSize * 1.6f)).Scale(0.45f);
}

// In action.

void BuildFiringBall(Node& root, std::string_view picture) {
  Rig& rig = root.Add<Rig>();
  kit::Picture(root, "body", picture).Size(kBallSize);
  // Ends at 1.45, the scale at which the pulse starts and ends, so neither the change of clips nor
  // the loop shows a jump in size.
  const Clip rise{0.25, {{"body", Channel::kScale, {{0, 1}, {1, 1.45f, Ease::kOutBack}}}}};
  const Clip pulse{1, {{"body", Channel::kScale, {{0, 1.45f}, {0.5f, 1.58f}, {1, 1.45f}}}}};
  rig.Define("rise", rise).Define("spin", clips::Spin("body", 0.5) + pulse);
  rig.Play("rise");
  rig.QueueLoop("spin");
}

/// Two balls that chase each other ever faster, and close in.
void BuildTwoBalls(Node& root) {
  constexpr float kApart = 40;
  // The pair makes 1620 / 360 = 4.5 turns. With the quadratic ease just a quarter of that, 405
  // degrees, is done at half time.
  Clip chase{1.42,
             {{"pair", Channel::kRotation, {{0, 0}, {1, -1620, Ease::kInQuad}}},
              {"pair", Channel::kScale, {{0, 1}, {0.3f, 1.6f, Ease::kOutBack}, {1, 2.1f, Ease::kInQuad}}}}};
  const auto pair = Group(root, "pair");
  for (const auto& [name, side] : {std::pair{"left", -1.f}, std::pair{"right", 1.f}}) {
    const auto ball = Group(pair, name).At(side * kApart, 0);
    // The trail samples canvas positions, so it bends with the turning pair although the ball
    // itself moves only along x inside it.
    ball->Add<MotionTrail>(
        TrailStyle{.head = side < 0 ? kSky : TintOf(PieceColor::kPink), .tail = kGold, .life = 0.2f});
    kit::Picture(ball, "body", "special/ball").Size(kBallSize);
    // These are offsets from the ball's own place: the right ball goes from 40 out to 62 and then
    // in to 0, where the two meet.
    chase.tracks.push_back(
        {std::string("pair/") + name, Channel::kX, {{0, 0}, {0.4f, side * 22}, {1, -side * kApart, Ease::kInCubic}}});
  }
  root.Add<Rig>().Define("chase", std::move(chase)).Play("chase");
}

void BuildRocketAndTnt(Node& root) {
  Rig& tnt = AddRig(root, "tnt");
  AddTntBody(tnt, 100);
  // The swing in RocketAndTntCtrl takes 0.2 + 0.2 + 0.25 = 0.65 seconds, so the rocket is pulled
  // in just before this charge of 0.7 seconds ends. Change the two together.
  tnt.Define("charge", Charge("body", 1.7f, 0.7)).Play("charge");

  Rig& rocket = AddRig(root, "rocket");
  rocket.node().Add<MotionTrail>(TrailStyle{.head = kGold, .tail = kFlame, .width = 54, .life = 0.16f});
  AddRocketBody(rocket, 130);
  // The direction is not known yet. RocketAndTntCtrl::SetEffect chooses it later and loops the
  // fall clip for it, so the rig needs both.
  DefineRocketFall(rocket, SpecialType::Row_Clear);
  DefineRocketFall(rocket, SpecialType::Col_Clear);
  root.Add<RocketAndTntCtrl>(rocket);
}

void BuildSwellingTnt(Node& root) {
  root.Add<Flashes>(std::vector<Flash>{{kGlow, kFlame, 200, 520, 0.34f}, {kWave, kPaleGold, 620, 90, 0.34f}}, 0.34f);
  Rig& rig = AddRig(root, "tnt");
  AddTntBody(rig, 110);
  rig.Define("charge", Charge("body", 3, 1)).Play("charge");
}

void BuildFlyingPropeller(Node& root) {
  // The flight doubles the whole, and the orbit's radius is in these large units too.
  constexpr float kInnerScale = 0.3f;
  constexpr float kSize = 190;
  // The trail sits on the root, outside the node that is scaled to 0.3, so its width and motes are
  // not shrunk with the propeller.
  root.Add<MotionTrail>(TrailStyle{.head = kSky.WithAlpha(0.7f), .tail = kWhite, .width = 26, .mote_size = 18});
  Rig& rig = AddRig(root, "skel");
  rig.node().SetScale(kInnerScale);
  const auto load = kit::Picture(rig, "special", "special/rocket").At(0, -80).Size(kSize).Hidden();
  const auto propeller = Group(rig, "fly");
  AddPropellerBody(propeller, kSize);

  constexpr double kBeat = 0.48;
  // Three turns in 0.48 seconds make one turn every 0.16 seconds.
  const Clip flying = Whirl("fly/body/rotor", 3, kBeat) + clips::Sway("fly/body", 10);
  // Both "snitch" clips contain the whole flying clip, so the rotor keeps turning when one of them
  // replaces "fly"; they add the motion of the load.
  rig.Define("fly", flying)
      .Define("snitch_rocket", flying + clips::Sway("special", 8))
      .Define("snitch_tnt", flying + Throb("special", 1.15f, kBeat))
      .Loop("fly");
  root.Add<FlyCtrl>(FlyCtrl::Widgets{.rig = rig, .flyObj = propeller, .specialObj = load});
}

}  // namespace

// The two rockets share one builder, as do the two balls at rest and the two that fire, so a
// change to such a builder shows in both of its layouts.
void RegisterSpecialBodies() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout("element/element_rocket1", [](Node& root) { BuildRocket(root, SpecialType::Row_Clear); });
  catalog.AddLayout("element/element_rocket2", [](Node& root) { BuildRocket(root, SpecialType::Col_Clear); });
  catalog.AddLayout("element/element_tnt", BuildTnt);
  catalog.AddLayout("element/element_disco",
                    [](Node& root) { BuildBall(root, "special/ball", kWhite, "special/ball_rim"); });
  catalog.AddLayout("element/element_disco_super",
                    [](Node& root) { BuildBall(root, "special/super_ball", kGold, "special/super_ball_rim"); });
  catalog.AddLayout("element/element_fly", BuildPropeller);

  catalog.AddLayout("game/effects/colorSkel", [](Node& root) { BuildFiringBall(root, "special/ball"); });
  catalog.AddLayout("game/effects/colorSkel2", [](Node& root) { BuildFiringBall(root, "special/super_ball"); });
  catalog.AddLayout("game/effects/colorcolor", BuildTwoBalls);
  catalog.AddLayout("game/effects/boomcolSkel2", BuildRocketAndTnt);
  catalog.AddLayout("vorn_effect/BigBoom", BuildSwellingTnt);
  catalog.AddLayout("vorn_effect/FlyObj2", BuildFlyingPropeller);
}

}  // namespace orvane::effects
