#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scheduler/program_variables.h"

namespace ui::warning_lead {

// The items of the warning-lead list, "60秒", "59秒", ... "1秒" (item i names
// scheduler::WarningLeadOfItem(i) seconds), made by the compiler: one character array holds the texts
// one after another, and an array of views points into it.

inline constexpr std::string_view kUnit = "秒";
inline constexpr int32_t kCount = scheduler::kLongestWarningLead;

constexpr std::size_t Digits(int32_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10) ++digits;
    return digits;
}

constexpr std::size_t TextLength() {
    std::size_t length = 0;
    for (int32_t item = 0; item < kCount; ++item)
        length += Digits(scheduler::WarningLeadOfItem(item)) + kUnit.size();
    return length;
}

constexpr std::array<char, TextLength()> MakeText() {
    std::array<char, TextLength()> text{};
    std::size_t at = 0;
    for (int32_t item = 0; item < kCount; ++item) {
        const int32_t seconds = scheduler::WarningLeadOfItem(item);
        const std::size_t digits = Digits(seconds);
        for (std::size_t place = digits, rest = static_cast<std::size_t>(seconds); place > 0;
             --place, rest /= 10)
            text[at + place - 1] = static_cast<char>('0' + rest % 10);
        at += digits;
        for (char byte : kUnit) text[at++] = byte;
    }
    return text;
}

inline constexpr std::array<char, TextLength()> kText = MakeText();

constexpr std::array<std::string_view, kCount> MakeItems() {
    std::array<std::string_view, kCount> items{};
    std::size_t at = 0;
    for (int32_t item = 0; item < kCount; ++item) {
        const std::size_t length = Digits(scheduler::WarningLeadOfItem(item)) + kUnit.size();
        items[static_cast<std::size_t>(item)] = std::string_view(kText.data() + at, length);
        at += length;
    }
    return items;
}

inline constexpr std::array<std::string_view, kCount> kItems = MakeItems();

}  // namespace ui::warning_lead
