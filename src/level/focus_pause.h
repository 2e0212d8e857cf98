#pragma once
namespace hs {

class Component;
class Engine;
struct Settings;

// Focus lost: opens the level's pause panel through GameManager::PauseMenu
// when the setting is on, a level is running and its game is not already
// stopped. Returns the controller that was paused, or nullptr.
Component* PauseOnFocusLoss(const Settings& s, Engine& engine);

}  // namespace hs
