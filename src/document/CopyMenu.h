// The copy sub-menus of the record window's popups: one for each subject
// (target, score, tally, analysis, memo), with an item for each form the
// subject can be copied in (picture, metafile, data).
#pragma once

#include <cstdint>
#include <functional>

class QMenu;

// What a copy command copies, and in which form.
enum class TCopySubject : std::uint8_t { Target, Score, Stat, Analysis, Memo };
enum class TCopyForm : std::uint8_t { Image, Metafile, Data };

using TCopyRequest = std::function<void(TCopySubject, TCopyForm)>;

// Adds the subject's copy sub-menu to popup; its items ask copy for their form.
void AddCopyMenu(QMenu* popup, TCopySubject subject, const TCopyRequest& copy);
