// The trend command: opens the trend window of the tree's chosen group, fed
// from the group's members as they are in their windows, refreshed whenever the
// tree is, and bringing a record's window to the front when its point is
// double-clicked. The window comes from the season module, loaded on first use.
#pragma once

class QWidget;
class TTvManager;

// Opens the window for the group TTvManager::TrendGroup names; nothing when
// none. Tells the user when the module cannot be loaded.
void OpenTrendWindow(TTvManager* tree, QWidget* parent);
