// The trend command: opens the trend window of the tree's chosen group, fed
// from the group's members as they are in their windows, refreshed whenever the
// tree is, and bringing a record's window to the front when its point is
// double-clicked.
#pragma once

class QWidget;
class TTvManager;

// Opens the window for the group TTvManager::TrendGroup names; nothing when none.
void OpenTrendWindow(TTvManager* tree, QWidget* parent);
