#pragma once
// Start-up and shut-down of the skin core, through the unit loader: its texts listed, its classes registered with the
// class registry, the shared empty element made, and on Windows GDI+ asked for and its PNG encoder found.

#include "ui/core/skins/elements/uxSkinElements.h"

namespace ui {

// The shared element that draws where a skin lacks one; nullptr while the skin core is not running.
TuxSkinEmptyElement* SkinEmptyElement();

// What the unit loader runs: the texts listed, the skin classes and property classes registered with the class
// registry, the shared empty element made and the skin textures prepared; and all of it undone.
void TuxSkinsCoreInitialize();
void TuxSkinsCoreFinalize();

// Hands the two to the unit loader, which runs the start at once; and takes the end back from it, running it.
void InitializeSkinsCoreUnit();
void FinalizeSkinsCoreUnit();

} // namespace ui
