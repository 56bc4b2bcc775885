#pragma once
// Joints and piles can fling a body ever faster until its numbers overflow
// and the space's hash walks without end; this keeps every body's speed and
// spin within the world's limits.

// Called before each physics step and after the last, so neither the step nor
// anything between frames meets a runaway: velocities past the limits are cut
// back to them, and a body whose velocity or spin is no number any more is
// stopped.
void RestrainRunawayBodies();
