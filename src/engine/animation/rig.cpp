/*
 * Plays clips on the parts of a node tree. Play, Loop and Queue set or append a Turn in
 * Rig::State, which keeps a timer for the turn's end. Before a frame is drawn, RigPoser goes
 * through the listed rigs, and ShowPose gathers the tracks' values into each Limb's change, which
 * the limb lays over its rest pose. The pose follows from the game time, so frames that are not
 * drawn lose nothing. When the last clip has ended, the rig is posed once more and leaves the
 * list.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/singleton.h"
#include "engine/scene/app.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

/// A part's place and opacity, or a clip's change to them.
struct Pose {
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

// Positions and rotations add up while scales and opacities multiply, so a fresh Pose changes
// nothing and several tracks can act on one part in any order.
void AddTo(Pose& change, Channel channel, float value) {
  switch (channel) {
    case Channel::kX:
      change.position.x += value;
      break;
    case Channel::kY:
      change.position.y += value;
      break;
    case Channel::kRotation:
      change.rotation += value;
      break;
    case Channel::kScale:
      change.scale *= value;
      break;
    case Channel::kScaleX:
      change.scale.x *= value;
      break;
    case Channel::kScaleY:
      change.scale.y *= value;
      break;
    case Channel::kAlpha:
      change.alpha *= value;
      break;
  }
}

// The keys must be in rising order and there must be at least one. Before the first key its value
// holds, and after the last key that one's.
float ValueAt(const std::vector<Keyframe>& keys, float share) {
  const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.at > share; });
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& last = *(next - 1);
  // The ease belongs to the key being approached. The next key lies strictly after the share and
  // the last one does not, so the divisor is above 0.
  return std::lerp(last.value, next->value, Eased(next->ease, (share - last.at) / (next->at - last.at)));
}

/// A node that some clip has moved.
class Limb {
 public:
  explicit Limb(Handle<Node> node) : node_(std::move(node)) {}

  /// Shows the rest pose with `change`, and starts the next change from nothing.
  void Apply() {
    if (!node_) return;
    // A value that is not as the rig left it was set by other code, and is the new rest.
    if (node_->position() != shown_.position) rest_.position = node_->position();
    // Each property is compared by itself, so code that moves a part does not turn the clip's
    // rotation into its rest. If a clip adds 10 to a rest of 5 and other code then sets 40 in
    // place of 15, the rest becomes 40 and the next pose 50.
    if (node_->rotation() != shown_.rotation) rest_.rotation = node_->rotation();
    if (node_->scale() != shown_.scale) rest_.scale = node_->scale();
    if (node_->alpha() != shown_.alpha) rest_.alpha = node_->alpha();

    shown_ = {rest_.position + change.position, rest_.rotation + change.rotation, rest_.scale * change.scale,
              rest_.alpha * change.alpha};
    node_->SetPosition(shown_.position);
    node_->SetRotation(shown_.rotation);
    node_->SetScale(shown_.scale);
    node_->SetAlpha(shown_.alpha);
    // ShowPose adds to the change, so without this reset each frame would pile onto the one
    // before.
    change = {};
  }

  Pose change;

 private:
  Handle<Node> node_;
  Pose rest_;
  // Both poses start neutral, so the first Apply adopts the node's own values: those that differ
  // are taken over, and the others already match.
  Pose shown_;
};

/// Owns the rigs' material for the running app.
class RigLooks : public Singleton<RigLooks> {
 public:
  Material ui{.name = std::string(kRigUiMaterial)};
};

void GiveMaterial(Node& node, const Material& material) {
  // An image that has its own material keeps it. The image is given a pointer, so the material has
  // to outlive it, which is why RigLooks owns it.
  if (Image* image = node.TryGet<Image>().get(); image && !image->material()) image->SetMaterial(&material);
  for (Node* child : node.children()) GiveMaterial(*child, material);
}

/// One playing of a clip.
struct Turn {
  std::string name;
  // Shared with the table of clips, so a clip that is defined anew while it plays runs on in its
  // old form.
  std::shared_ptr<const Clip> clip;
  bool loops = false;
  Callback on_done;
};

}  // namespace

/// Poses the rigs that are moving, before a frame is drawn.
class RigPoser : public Singleton<RigPoser> {
 public:
  RigPoser() {
    // Posing and removal happen in one pass: a rig for which PoseAndFinish returns true is erased.
    App::Current().at(Phase::kBeforeDraw).Add(this, [this] { std::erase_if(rigs_, PoseAndFinish); });
  }

  // The clean-up runs only when the list is full and about to grow, so its cost is spread over
  // many additions. The caller's listed flag keeps a rig from being added twice.
  void Add(Rig& rig) {
    // Where nothing is drawn, this is the only place that forgets destroyed rigs.
    if (rigs_.size() == rigs_.capacity()) std::erase(rigs_, Handle<Rig>());
    rigs_.push_back(rig);
  }

 private:
  /// True when the rig needs no further pose.
  static bool PoseAndFinish(const Handle<Rig>& rig);

  std::vector<Handle<Rig>> rigs_;
};

struct Rig::State {
  explicit State(Rig& owner) : rig(owner) {}

  Turn TurnOf(std::string_view name, bool loops, Callback on_done = {}) const {
    const auto found = clips.find(name);
    if (found == clips.end()) Fail("the rig of {} has no clip \"{}\"", rig.node().path(), name);
    return {found->first, found->second, loops, std::move(on_done)};
  }

  /// Seconds into the clip, over all its rounds.
  double Elapsed() const { return elapsed_at_mark + (GameTime() - mark) * speed; }

  // Replaces the running turn, and a callback it still holds is dropped without being called. The
  // clock is set before ScheduleEnd, which reads it through Elapsed.
  void Start(Turn next) {
    turn = std::move(next);
    playing = true;
    mark = GameTime();
    elapsed_at_mark = 0;
    ScheduleEnd();
    if (!std::exchange(listed, true)) RigPoser::Instance().Add(rig);
  }

  void Enqueue(Turn next) {
    if (!playing) return Start(std::move(next));
    queue.push_back(std::move(next));
    // A loop without a queue has no end timer. The first turn queued behind it gives it one, and
    // later ones change nothing about that end.
    if (turn.loops && queue.size() == 1) ScheduleEnd();
  }

  void ScheduleEnd() {
    end_timer.Cancel();
    // No end is due for a stopped rig, a frozen one or a loop with nothing behind it. The speed
    // test also keeps the division below from dividing by 0.
    if (!playing || speed <= 0 || (turn.loops && queue.empty())) return;
    const double length = turn.clip->seconds;
    // A loop ends with its current round. For a clip of 2 seconds with 5 played, 1 second of the
    // round is done and 1 is left, which takes half a second at speed 2.
    const double played = turn.loops && length > 0 ? std::fmod(Elapsed(), length) : Elapsed();
    end_timer = rig.After(std::max(0.0, length - played) / speed, [this] { End(); });
  }

  void End() {
    playing = false;
    // Taken out first, because Start overwrites the turn.
    const Callback on_done = std::exchange(turn.on_done, {});
    if (!queue.empty()) {
      Turn next = std::move(queue.front());
      queue.pop_front();
      Start(std::move(next));
    }
    // Called last, when the next turn is already running, so a callback that plays another clip
    // has the final say. Nothing of the rig is touched after it.
    if (on_done) on_done();
  }

  float Share() const {
    // A clip that has ended, or has no length, shows its last keys, which is how the final pose is
    // held.
    if (!playing || turn.clip->seconds <= 0) return 1;
    const double rounds = Elapsed() / turn.clip->seconds;
    // After 2.25 rounds a loop is at 0.25, while a single playing stays at 1.
    return static_cast<float>(turn.loops ? rounds - std::floor(rounds) : std::min(rounds, 1.0));
  }

  // Parts are looked up late, since a builder may start a clip before it has made them.
  Limb& LimbAt(const std::string& path) {
    if (const auto known = limbs.find(path); known != limbs.end()) return known->second;
    const Handle<Node> part = path.empty() ? Handle<Node>(rig.node()) : rig.node().Find(path);
    if (!part) ReportFault(fmt::format("the rig of {} has no part \"{}\"", rig.node().path(), path));
    // A missing part is remembered as well, with an empty handle that Apply skips, so its fault is
    // reported once and not at every frame.
    return limbs.emplace(path, part).first->second;
  }

  void ShowPose() {
    if (turn.clip) {
      const float share = Share();
      for (const ClipTrack& track : turn.clip->tracks) {
        if (!track.keys.empty()) AddTo(LimbAt(track.part).change, track.channel, ValueAt(track.keys, share));
      }
    }
    // Goes through all known limbs and not just those of this clip, so parts moved by an earlier
    // clip return to their rest. The followers come afterwards, since they copy the finished pose.
    for (auto& [path, limb] : limbs) limb.Apply();
    for (const Followers& each : followers) {
      if (!each.part) continue;
      for (const Handle<Node>& follower : each.nodes) {
        if (!follower) continue;
        follower->SetPosition(each.part->position());
        follower->SetRotation(each.part->rotation());
        follower->SetScale(each.part->scale());
        follower->SetAlpha(each.part->alpha());
      }
    }
  }

  struct Followers {
    Handle<Node> part;
    std::vector<Handle<Node>> nodes;
  };

  Rig& rig;
  // The transparent comparison lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
  std::map<std::string, Limb> limbs;
  std::vector<Followers> followers;
  Turn turn;
  std::deque<Turn> queue;
  TimerId end_timer;
  /// The game time at which the clip started or the speed last changed.
  double mark = 0;
  // Clip seconds already played at the mark, so that a change of speed leaves the past as it was.
  double elapsed_at_mark = 0;
  float speed = 1;
  bool playing = false;
  // True while the rig stands in RigPoser's list; it has to agree with what PoseAndFinish returns.
  bool listed = false;
};

bool RigPoser::PoseAndFinish(const Handle<Rig>& rig) {
  if (!rig) return true;
  // A hidden rig stays listed but is not posed, and takes the pose of the current time when it is
  // shown again.
  if (!rig->node().shown()) return false;
  Rig::State& state = *rig->state_;
  state.ShowPose();
  // A rig that no longer plays has just been given its last pose, so it can go; Start or Follow
  // lists it again.
  state.listed = state.playing;
  return !state.listed;
}

Material& RigUiMaterial() { return RigLooks::Instance().ui; }

Rig::Rig() : state_(std::make_unique<State>(*this)) {}

// Reaches the images that are under the rig by now.
void Rig::OnStarted() { GiveMaterial(node(), RigUiMaterial()); }

Rig::~Rig() = default;

Rig& Rig::Define(std::string name, Clip clip) {
  state_->clips[std::move(name)] = std::make_shared<const Clip>(std::move(clip));
  return *this;
}

bool Rig::Has(std::string_view name) const { return state_->clips.contains(name); }

// The length at speed 1, whatever speed is set.
double Rig::Length(std::string_view name) const { return state_->TurnOf(name, false).clip->seconds; }

void Rig::Play(std::string_view name, Callback on_done) {
  state_->queue.clear();
  state_->Start(state_->TurnOf(name, false, std::move(on_done)));
}

void Rig::Loop(std::string_view name) {
  state_->queue.clear();
  state_->Start(state_->TurnOf(name, true));
}

void Rig::Queue(std::string_view name, Callback on_done) {
  state_->Enqueue(state_->TurnOf(name, false, std::move(on_done)));
}

void Rig::QueueLoop(std::string_view name) { state_->Enqueue(state_->TurnOf(name, true)); }

// The parts go back to rest at once and not at the next frame, because with the turn emptied
// ShowPose finds no clip and applies empty changes. The callback is dropped uncalled, and the
// speed stays.
void Rig::Stop() {
  state_->queue.clear();
  state_->end_timer.Cancel();
  state_->turn = {};
  state_->playing = false;
  state_->ShowPose();
}

const std::string& Rig::current() const { return state_->turn.name; }

void Rig::Follow(std::string_view part, std::string_view follower) {
  const Handle<Node> leader = node().Find(part);
  const Handle<Node> copy = node().Find(follower);
  if (!leader || !copy)
    return ReportFault(fmt::format("the rig of {} has no part \"{}\"", node().path(), leader ? follower : part));
  auto found = std::ranges::find(state_->followers, leader, &State::Followers::part);
  // Each leader has one record, made at its first follower.
  if (found == state_->followers.end()) found = state_->followers.insert(found, {leader, {}});
  found->nodes.push_back(copy);
  // Posed at the next frame drawn, even where the clip has ended and holds its last pose.
  if (!std::exchange(state_->listed, true)) RigPoser::Instance().Add(*this);
}

void Rig::SetSpeed(float speed) {
  // The time played is taken at the old speed, so this comes before the mark and speed change.
  // After 2 seconds at speed 1 and 4 at speed 0.5, 2 + 2 = 4 seconds of the clip have been played.
  state_->elapsed_at_mark = state_->Elapsed();
  state_->mark = GameTime();
  // A negative speed counts as 0, which freezes the clip without an end timer until a later call
  // sets it going from the same place.
  state_->speed = std::max(speed, 0.f);
  state_->ScheduleEnd();
}

}  // namespace orvane
