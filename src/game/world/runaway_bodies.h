#pragma once
// Joints and piles can fling a body ever faster until its numbers overflow
// and the space's hash walks without end; this keeps every body's speed and
// spin within the world's limits.

// Called before each physics step: velocities past the limits are cut back
// to them, and ones that are no number at all are stopped.
void RestrainRunawayBodies();
