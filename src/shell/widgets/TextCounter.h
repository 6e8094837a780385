#pragma once

#include "engine/ui/Text.h"

/// A number that can count its way to a new value. It counts in real time.
class TextCounter : public Text {
public:
    struct NumberFormat {
        std::string groupSeparator = " ";
        int decimalDigits = 0;
    };

    /// The prefix is kept in any case; repeating the last value changes nothing else, and a count on its way to it
    /// goes on with the new prefix.
    void SetValue(int value, std::string newPrefix, bool animate);
    /// Without one the number is plain decimal.
    void SetNumberFormat(std::optional<NumberFormat> format) { numberFormat = std::move(format); }

protected:
    void Configure(Attributes& attributes) override;
    void Update() override;

private:
    void ShowNumber(int value);

    // The count lasts as long as a stream of this many coins would take to arrive.
    int maxParticlesCount = 15;
    float particleDelay = 0.05f;
    float particleTime = 0.4f;

    std::optional<NumberFormat> numberFormat;
    std::string prefix;
    int startValue = 0;
    int endValue = 0;
    float t = 0;
};
