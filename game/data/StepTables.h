#pragma once

// Group-motion pattern tables: five rows of ten pose numbers, -1 ending a row early.
inline constexpr int kStepRows = 5;
inline constexpr int kStepColumns = 10;

// Step poses: the freezer's "Step%d_%d" movements.
extern const int __sm_source[kStepRows][kStepColumns];
// Freeze poses: the freezer's "Freeze_%d" movements.
extern const int __fz_source[kStepRows][kStepColumns];
