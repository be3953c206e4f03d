#pragma once

// The drag threshold of the UI event system, scaled from 5 pixels at 96 dpi
// to the density of this screen.
class TouchDragThresholdUtil {
public:
    static inline int referenceDPI = 96;
    static inline float referencePixelDrag = 5.0f;

    // Rounded to a whole number of pixels, halves to even; densities below
    // the reference (or not a number) count as the reference.
    static float GetPixelThreshold();
};
