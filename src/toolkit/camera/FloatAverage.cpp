/*
 * Keeps samples in a ring buffer that Add overwrites oldest first, and Value walks it backwards
 * from the newest, dividing by the summed weights.
 */
#include "src/toolkit/camera/FloatAverage.h"

#include <algorithm>

FloatAverage::FloatAverage() : FloatAverage(DEFAULT_SAMPLE_COUNT, DEFAULT_WEIGHT_MULTIPLIER)
{}

// At least one slot, since Add and Value take remainders by the buffer's length.
FloatAverage::FloatAverage(int aSampleCount, float aWeightMultiplier)
    : _Buffer(static_cast<std::size_t>(std::max(aSampleCount, 1)), 0.0f), _WeightMultiplier(aWeightMultiplier)
{}

void FloatAverage::Add(float aSample)
{
    const int length = static_cast<int>(_Buffer.size());
    _Buffer[static_cast<std::size_t>(_BufferIndex)] = aSample;
    _BufferIndex = (_BufferIndex + 1) % length;
    if (_SampleCount < length) {
        ++_SampleCount;
    }
}

void FloatAverage::Clear()
{
    _SampleCount = 0;
}

float FloatAverage::Value() const
{
    if (_SampleCount == 0) {
        return 0.0f;
    }
    const int length = static_cast<int>(_Buffer.size());
    float weight = 1.0f;
    float weighted = 0.0f;
    float weights = 0.0f;
    for (int i = 1; i <= _SampleCount; ++i) {
        // Adding length keeps the index non-negative: with 5 slots and _BufferIndex 0, i = 1 gives
        // 4.
        const int index = ((_BufferIndex - i) % length + length) % length;
        weighted += weight * _Buffer[static_cast<std::size_t>(index)];
        weights += weight;
        weight *= _WeightMultiplier;
    }
    return weighted / weights;
}
