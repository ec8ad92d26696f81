#pragma once

namespace orbly {

class Resources;

/// Registers the templates of every bubble kind, board piece and monster, and of the pots below them.
void RegisterPieces(Resources& resources);

// The groups that make it up.
void RegisterBubbles(Resources& resources);
void RegisterDeflectors(Resources& resources);
void RegisterMonsters(Resources& resources);
void RegisterPots(Resources& resources);

}  // namespace orbly
