/*
 * Drives a character's animation, walk and camera from keys and mouse. Start registers the clips
 * and measures the camera distance; each Update then handles attacks, movement and finally the
 * camera. Attack records its number in index, which OnHit later uses to pick the enemies' hurt
 * clip. Without a camera, TurnCamera does nothing and the rest still works.
 */
#include "legacy_ui/tools/player.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/resources/Application.h"

namespace {
// The state of a clip on an animation, added when the component does not have it yet.
engine::AnimationState* StateOf(engine::Animation& animation, const std::shared_ptr<engine::AnimationClip>& clip) {
  // Null clips are let through here, so callers can pass unset list entries without checking them
  // first.
  if (!clip) return nullptr;
  engine::AnimationState* state = animation.GetState(clip->name());
  return state ? state : animation.AddClip(clip);
}
}  // namespace

void player::Start() {
  if (auto* animation = GetComponent<engine::Animation>()) {
    std::vector<std::shared_ptr<engine::AnimationClip>> base{animations_Idle};
    base.insert(base.end(), animations_Run.begin(), animations_Run.end());
    // Idle and run clips are put on layer -1, while the attack clips below keep the layer they
    // were added with.
    for (const auto& clip : base)
      if (engine::AnimationState* state = StateOf(*animation, clip)) state->SetLayer(-1);
    // The returned state is not needed; the call is made to add the clip to the component.
    for (const auto& clip : animations_Attack) StateOf(*animation, clip);
    if (animations_Idle) animation->Play(animations_Idle->name());
  }
  const glm::vec3 forward = transform().forward();
  moveDirectionN = {forward.x, forward.z};
  // Measured once, before the camera is first turned; TurnCamera keeps this distance from then on.
  // Without a camera or an aim point it keeps its field value.
  if (cmr && cameraAimTrs) cmrToPlayerDis = glm::distance(cmr->transform().position(), cameraAimTrs->position());
  engine::Cursor::SetLocked(true);
}

void player::CrossFade(const std::shared_ptr<engine::AnimationClip>& clip) {
  auto* animation = GetComponent<engine::Animation>();
  // StateOf adds a missing clip first, because the fade finds it by name. A null clip leaves the
  // current animation alone.
  if (animation && StateOf(*animation, clip)) animation->CrossFade(clip->name());
}

void player::Attack(size_t i) {
  // Set before the checks, so index changes even when there is no clip to play for this attack.
  index = static_cast<int>(i);
  auto* animation = GetComponent<engine::Animation>();
  if (!animation || i >= animations_Attack.size() || !StateOf(*animation, animations_Attack[i])) return;
  // A clip still playing from an earlier press is stopped first, so that the attack does not fade
  // into itself.
  animation->Stop(animations_Attack[i]->name());
  animation->CrossFade(animations_Attack[i]->name());
}

void player::Update() {
  for (size_t i = 0; i < keys_Attack.size(); ++i)
    if (engine::Input::GetKeyDown(keys_Attack[i])) Attack(i);
  // Runs after the keys, so a click in the same frame as another attack key leaves index at 0.
  if (engine::Input::GetMouseButtonDown(0)) Attack(0);

  const glm::vec3 forward = transform().forward();
  const glm::vec2 f(forward.x, forward.z);
  // The forward direction turned a quarter on the ground: facing (0, 1) in x and z, right is (1,
  // 0).
  const glm::vec2 r(forward.z, -forward.x);
  const glm::vec2 steps[4] = {f, -f, -r, r};
  glm::vec2 m(0.0f);
  for (size_t k = 0; k < keys_Move.size() && k < 4; ++k) {
    if (!engine::Input::GetKey(keys_Move[k])) continue;
    // Held keys add up: forward and right together give a longer step than one key, and forward
    // and back cancel out. Each held key also fades in its run clip, so the last one in key order
    // is requested last.
    m += steps[k] * runSpeed;
    if (k < animations_Run.size()) CrossFade(animations_Run[k]);
  }
  // Opposite keys leave m at zero and end in the idle branch, which also keeps normalize from
  // getting a zero vector.
  if (std::abs(m.x) > 0.01f || std::abs(m.y) > 0.01f) {
    moveDirectionN = glm::normalize(m);
    if (thirdPersonView) {
      // The result is 0.4 f + 0.6 m, a gradual turn: facing (0, 1) with m at (0.2, 0) it is (0.12,
      // 0.4), about 17 degrees to the right.
      const glm::vec2 g = glm::mix(f, m, 0.6f);
      transform().SetForward({g.x, forward.y, g.y});
    }
    // Once a frame whatever its length: a developer's preview, not a game rule.
    transform().SetPosition(transform().position() + glm::vec3(m.x, 0.0f, m.y) * runSpeed);
  } else {
    CrossFade(animations_Idle);
  }
  // Comes after the move, so an aim point that moves with the character is read at its new place.
  TurnCamera();
}

void player::TurnCamera() {
  if (!cmr) return;
  engine::Transform& camera = cmr->transform();
  glm::vec3 angles = camera.eulerAngles();
  angles += glm::vec3(-engine::Input::GetAxis("Mouse Y") * mouseMoveSensitivity,
                      engine::Input::GetAxis("Mouse X") * mouseMoveSensitivity, 0.0f);
  // Angles come back in [0, 360): a pitch just above the horizon reads as 350, which must clamp
  // to 0, not to 80.
  const float pitch = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
  // A pitch of 84 becomes 80, and one of 350, read as -10, becomes 0, so the camera stays level or
  // looks down.
  angles.x = std::clamp(pitch, 0.0f, 80.0f);
  camera.SetEulerAngles(angles);
  if (!cameraAimTrs) return;
  // Needs the rotation set just above: the camera is placed backwards along its new forward
  // direction.
  camera.SetPosition(cameraAimTrs->position() - camera.forward() * cmrToPlayerDis);
  if (!thirdPersonView) {
    glm::vec3 toAim = cameraAimTrs->position() - camera.position();
    // Dropping the height keeps the character upright while the camera looks down on it. At
    // distance 0 nothing is left of the vector, and the check below keeps the old facing.
    toAim.y = 0.0f;
    if (glm::length(toAim) > 0.0f) transform().SetForward(toAim);
  }
}

void player::OnHit() {
  // index can be set from outside through Reflect and can exceed the hurt list, so both ends are
  // checked.
  if (index < 0 || static_cast<size_t>(index) >= animations_Hurt.size() || !animations_Hurt[index]) return;
  const std::string& hurt = animations_Hurt[static_cast<size_t>(index)]->name();
  for (const engine::Ref<engine::GameObject>& enemy : enemyObj) {
    if (!enemy) continue;
    auto* animation = enemy->GetComponent<engine::Animation>();
    // Uses GetState, not StateOf: an enemy that lacks the hurt clip is skipped rather than given
    // it.
    if (animation && animation->GetState(hurt)) animation->CrossFade(hurt);
  }
}

void player::Reflect(engine::TypeInfo<player>& t) {
  t.Field("enemyObj", &player::enemyObj, "characters that play the hurt clip when an attack lands")
      .Field("keys_Attack", &player::keys_Attack, "key codes; key i starts attack clip i")
      .Field("index", &player::index, "the attack last started")
      .Field("animations_Attack", &player::animations_Attack, "attack clips by key")
      .Field("animations_Hurt", &player::animations_Hurt, "the enemies' hurt clip for each attack")
      .Field("thirdPersonView", &player::thirdPersonView,
             "true: the character turns toward its walk; false: it faces away from the camera")
      .Field("keys_Move", &player::keys_Move, "key codes of forward, back, left and right")
      .Field("animations_Idle", &player::animations_Idle, "the idle clip")
      .Field("animations_Run", &player::animations_Run, "run clips for the four move keys")
      .Field("runSpeed", &player::runSpeed, "walk factor; one held key moves runSpeed squared units a frame")
      .Field("moveDirectionN", &player::moveDirectionN, "last walk direction on the ground (x, z)")
      .Field("cameraAimTrs", &player::cameraAimTrs, "the point the preview camera orbits")
      .Field("cmr", &player::cmr, "the preview camera (optional)")
      .Field("mouseMoveSensitivity", &player::mouseMoveSensitivity, "degrees of camera turn per pixel of mouse motion")
      .Field("cmrToPlayerDis", &player::cmrToPlayerDis, "camera distance from the aim point, measured at start")
      .Message("OnHit", &player::OnHit);
}
