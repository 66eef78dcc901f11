/*
 * Spawns board objects on the centre of their cells, sizes their pictures and plays their short
 * reaction tweens. The picture overloads all end in the one that takes just an image and a path,
 * and those given a size overwrite its result afterwards. The shakes and squashes work on the
 * node's own rotation and scale, so a reaction either stops the running tweens first or declines
 * to start while one runs.
 */
#include "board/scene/object_look.h"

#include <string>

#include "board/game_control.h"
#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/kit/kit.h"

namespace orvane {
namespace {

constexpr float kPixelsPerUnit = 2;
constexpr double kShakeTime = 0.6;
constexpr int kShakeSwings = 5;

std::string Numbered(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

}  // namespace

Node& SpawnOnCell(std::string_view path, NodeRef parent, Cell cell) {
  Node& node = Spawn(path, parent);
  node.SetPosition(GameControl::Current().GetPoint(cell));
  return node;
}

void ShowObjectPicture(const Handle<Image>& image, std::string_view path) {
  image->SetPicture(path);
  // The size is read from the picture that was just set, so this must follow SetPicture. A picture
  // of 120 by 80 pixels becomes 60 by 40 units.
  image->node().SetSize(image->picture()->size / kPixelsPerUnit);
  image->node().Show();
}

void ShowObjectPicture(const Handle<Image>& image, std::string_view stem, int number) {
  ShowObjectPicture(image, Numbered(stem, number));
}

void ShowObjectPicture(const Handle<Image>& image, std::string_view path, Vec2 size) {
  ShowObjectPicture(image, path);
  image->node().SetSize(size);
}

void ShowObjectPicture(const Handle<Image>& image, std::string_view path, float size) {
  ShowObjectPicture(image, path, Vec2(size));
}

void ShowObjectPicture(const Handle<Image>& image, std::string_view stem, int number, float size) {
  ShowObjectPicture(image, Numbered(stem, number), Vec2(size));
}

Built<Image> AddObjectPicture(NodeRef parent, std::string_view name, std::string_view path) {
  const Built<Image> image = parent->AddChild(name).Add<Image>();
  ShowObjectPicture(image, path);
  return image;
}

Built<Image> AddObjectPicture(NodeRef parent, std::string_view name, std::string_view stem, int number) {
  return AddObjectPicture(parent, name, Numbered(stem, number));
}

Built<Label> AddObjectCounter(NodeRef parent) { return kit::Text(parent, "num", kit::Outlined(28)).Size(52, 36); }

void HitShake(NodeRef node, ShakeRange range) {
  StopTweens(node);
  // A shake stopped halfway can leave the node tilted, and the next one would then swing around
  // that tilt.
  node->SetRotation(0);
  HitShakeIfStill(node, range);
}

float ShakeAngle(ShakeRange range) {
  if (!range.whole) return CosmeticRng().Float(static_cast<float>(range.min), static_cast<float>(range.max));
  // Int leaves out its upper bound, hence the + 1: kHeavyShake draws 2, 3 or 4 from Int(2, 5).
  return static_cast<float>(CosmeticRng().Int(range.min, range.max + 1));
}

void HitShakeIfStill(NodeRef node, ShakeRange range) {
  if (IsTweening(node)) return;
  PunchRotation(node, -ShakeAngle(range), kShakeTime, kShakeSwings).With(Ease::kInSine);
}

void HitSquash(NodeRef node, SquashShape shape) {
  if (IsTweening(node)) return;
  // The steps play one after another and take 0.18 + 0.12 + 0.12 = 0.42 in all. The last returns
  // to scale 1 whatever the shape, so repeated hits do not add up.
  Sequence(*node)
      .Append(ScaleTo(node, shape.stretched, 0.18))
      .Append(ScaleTo(node, shape.squashed, 0.12))
      .Append(ScaleTo(node, 1, 0.12));
}

void PopIntoView(NodeRef node) {
  StopTweens(node);
  // The old tweens are stopped before this, or one of them could go on writing the scale during
  // the pop.
  node->SetScale(0);
  Sequence(*node).Append(ScaleTo(node, 1.1f, 0.2)).Append(ScaleTo(node, 1, 0.2));
}

}  // namespace orvane
