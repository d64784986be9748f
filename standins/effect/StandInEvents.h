// The manual-reset events by which another process steers the stand-in effect.
#pragma once

// Set once it serves.
inline constexpr char kStandInStartedEvent[] = "Global\\EffectStandIn_Started";
// Messages are read only while this is set.
inline constexpr char kStandInListeningEvent[] = "Global\\EffectStandIn_Listening";
// Exists while it runs, and ends it.
inline constexpr char kStandInStopEvent[] = "Global\\EffectStandIn_Stop";
