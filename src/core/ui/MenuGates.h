#pragma once

namespace zel {

class Game;

// The main menu's input gates. Each looks at the live objects of the current scene when it
// is asked and keeps nothing, so a gate opens by itself when its last blocking object goes.
// All answer 1 (input may be taken) or 0, as the controls that ask them expect.

// 1 while a sign-in object's dimmed overlay shows (also while it fades out).
int exists_google_play_or_facebook_overlay(Game& game);
// 0 while a cover, the new-world animation, the move to the next world or any modal panel,
// popup or dialog over the menu is up.
int MainMenuControllEnable(Game& game);
// 0 while a privacy panel stands over the options panel.
int OptionsPanelControllEnable(Game& game);
// 1 while the nick dialog, the profile chooser, a connection popup or a sign-in overlay is
// up: the options entries refuse presses then.
int exists_change_name_or_change_avatar(Game& game);
// Whether a seat of a web-mode search stands in the multiplayer menu.
bool WebModeSearchRunning(Game& game);
// Whether the profile chooser is up.
bool ProfileChooserOpen(Game& game);
// Whether the multiplayer menu is open (it takes over the map's presses and back key).
bool MultiPlayerMenuOpen(Game& game);

}  // namespace zel
