#pragma once

#include "engine/scene/task.h"
#include "home/decor/decor_records.h"
#include "home/decor/scene/decor_obj.h"

namespace orvane {

/// The root of a decoration room's scene. Creating it starts the room; it shows what has been bought, reveals each new
/// step, and can replay them all.
class DecorMgr : public Component {
 public:
  explicit DecorMgr(int room) : curIndex(room) {}

  /// The scene of a room, behind the other children of `parent`.
  static DecorMgr& Load(int room, NodeRef parent);
  /// The bundle that holds a room's scene, and the scene's name in it.
  static std::string BundleOf(int room);
  static std::string AssetOf(int room);

  /// 0 for a step without an object.
  int GetStepIndex(const DecorStep& step) const;
  Handle<DecorObj> GetDecorObj(std::string_view step_name) const;
  Task ShowAll(bool then_close);

  const int curIndex;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void DecorBegin(const DecorStep& step);
  Task DelayDecorRoom(Handle<DecorObj> object);

  std::vector<Handle<DecorObj>> m_decorLists;
};

void BuildDecorScene(Node& root, int room);
void BuildDecorSparkle(Node& root);

}  // namespace orvane
