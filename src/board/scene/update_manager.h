#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace orvane {

class IUpdatable {
 public:
  virtual void OnUpdate() = 0;

 protected:
  ~IUpdatable() = default;
};

/// The one per-frame entry into the board's pieces, which it calls in the order of their registration. One that is
/// added during a pass waits for the next; one that is removed is not called again.
class UpdateManager : public Component {
 public:
  /// The board scene's; empty outside it.
  static Handle<UpdateManager> Instance();

  void Register(IUpdatable& obj) { _updatables.push_back(&obj); }
  void Unregister(IUpdatable& obj);
  /// Runs at the end of every pass, once every piece has moved.
  void AfterEachPass(Callback after) { after_pass_ = std::move(after); }

 protected:
  void OnAttached() override;
  void OnUpdate(float seconds) override;

 private:
  std::vector<IUpdatable*> _updatables;
  Callback after_pass_;
};

}  // namespace orvane
