#pragma once
// Loading the configuration at start-up and after Change Player: the file
// check, the player dialog, the chosen profile, then the window's place,
// colours, seat labels and card backs, the settings dialogs filled, the tip
// of the day, and the saved game's offer. What the start-up timer is to do
// next is the result; a declined saved game is forfeited here.

class TProfiles;
class TProfileView;
class TProfileWindow;

enum class TStartupAction { None, NewGame, RestoreSavedGame };

TStartupAction ApplyConfig(TProfiles& profiles, TProfileView& view, TProfileWindow& window);
