// The fonts the program's forms ask for by name, made available on a system
// that lacks them.
#pragma once

// Registers the Tahoma-metric font of the fonts-wine package when the system
// has no Tahoma, and lets "ＭＳ Ｐゴシック" stand for Noto Sans CJK JP.
// Call once the application object exists.
void LoadProgramFonts();
