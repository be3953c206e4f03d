#pragma once

#include <vector>

// A weighted running average of the last samples: the newest weighs 1 and
// each older one the previous weight times the multiplier.
class FloatAverage {
public:
    static constexpr int DEFAULT_SAMPLE_COUNT = 10;
    static constexpr float DEFAULT_WEIGHT_MULTIPLIER = 0.5f;

    FloatAverage();
    FloatAverage(int aSampleCount, float aWeightMultiplier);

    void Add(float aSample);
    // Forgets the samples; the buffer and write position stay.
    void Clear();
    // 0 without samples.
    float Value() const;

private:
    std::vector<float> _Buffer;
    int _BufferIndex = 0;
    int _SampleCount = 0;
    float _WeightMultiplier;
};
