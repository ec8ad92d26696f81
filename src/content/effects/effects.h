#pragma once

namespace orbly {

class Resources;

/// Registers the templates of the level's effects. One that is not pooled, kept or timed by whoever spawns it
/// ends itself.
void RegisterEffects(Resources& resources);

// The groups that make it up.
void RegisterPopEffects(Resources& resources);
void RegisterShooterEffects(Resources& resources);
void RegisterCelebrations(Resources& resources);

}  // namespace orbly
