#pragma once
// Number helpers; angles in degrees.
int TruncateToInt(double x);  // toward zero, saturating at the int range
double SinDegrees(double degrees);
double CosDegrees(double degrees);
double AbsDouble(double x);
double SignDouble(double x);  // 1, -1 or 0
double PowerDouble(double x, double y);
